/*
 * Makes a copy fail halfway by limiting the file size of the process, and checks that the old file
 * survives.
 */
#include "sheet/uno/files.h"

#include "support/files.h"
#include "support/printers.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace orimanta::test {
namespace {

TEST(SavedFile, StaysWholeWhenTheDiskHasNoRoomForTheNewOne)
{
    const QTemporaryDir folder;
    const QString draft = folder.filePath("draft");
    const QString card = folder.filePath("Щи.xls");
    writeFile(draft, QByteArray(8000, 'x'));
    writeFile(card, "old");

    const auto copyWithoutRoom = [&] {
        rlimit usual{};
        ::getrlimit(RLIMIT_FSIZE, &usual);
        // Exceeding the limit raises a signal that would end the test program; ignored, it becomes
        // an ordinary write error.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        // Only the soft limit is lowered, so it can be raised again afterwards.
        const rlimit tight{1000, usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        sheet::copyAtomically(draft, card);
    };
    EXPECT_THAT(copyWithoutRoom, FailsWith(ErrorCode::ioFailure));
    EXPECT_EQ(QString(readFile(card)), "old");
}

} // namespace
} // namespace orimanta::test
