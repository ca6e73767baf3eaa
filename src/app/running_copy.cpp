#include "app/running_copy.h"

#include <QDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orimanta {

RunningCopy::RunningCopy(const QString& lockFile)
{
    QDir().mkpath(QFileInfo(lockFile).path());
    // The office that we start outlives us and must not inherit the lock.
    lock_ = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0)
        return;

    // Every copy shares the lock, so only one that is alone can have it to itself for a moment.
    foundAnother_ = ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::flock(lock_, LOCK_SH);
}

RunningCopy::~RunningCopy()
{
    if (lock_ >= 0)
        ::close(lock_);
}

} // namespace orimanta
