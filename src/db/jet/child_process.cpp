/*
 * Runs work in a forked child with limits on memory and processor time, so that a crash or an
 * endless loop there leaves the parent running. The child confines itself, does the work and
 * writes one report into a pipe; the parent reads the pipe to its end, reaps the child and judges
 * by the report alone. An Error from the work is thrown again in the parent. A child that dies
 * without a report gives false.
 */
#include "db/jet/child_process.h"

#include "error.h"

#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <fstream>

namespace orimanta::db::jet {

namespace {

constexpr rlim_t memoryAllowed = rlim_t{1} << 30;
/// The child's report is this word, or an error's number, a line break and its description.
constexpr const char* success = "done";

void limit(int resource, rlim_t most)
{
    // Soft and hard limit are equal, so an unprivileged child cannot raise its limit again.
    const rlimit limits{most, most};
    ::setrlimit(resource, &limits);
}

rlim_t memoryInUse()
{
    rlim_t pages = 0;
    // The first number in statm is the whole address space in pages: 50000 pages of 4096 bytes are
    // 204800000 bytes.
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

void confine(std::chrono::seconds processorTime)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, static_cast<rlim_t>(processorTime.count()));
    // RLIMIT_AS also counts what the child inherited by the fork, so the allowance goes on top of
    // it.
    limit(RLIMIT_AS, memoryInUse() + memoryAllowed);
    const int nowhere = ::open("/dev/null", O_WRONLY); // libmdb prints complaints and page dumps
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
}

/// Never unwinds into the parent's frames: their destructors would close the parent's bases.
[[noreturn]] void runChild(const std::function<void()>& work, int reportPipe) noexcept
{
    QByteArray report = success;
    try {
        // Any exception other than Error meets noexcept and ends the child without a report.
        work();
    } catch (const Error& error) {
        report = QByteArray::number(error.number()) + '\n' + error.what();
    }
    ::_exit(::write(reportPipe, report.constData(), report.size()) == report.size() ? 0 : 1);
}

QByteArray readToEnd(int descriptor)
{
    QFile pipe;
    return pipe.open(descriptor, QIODevice::ReadOnly) ? pipe.readAll() : QByteArray();
}

Error cannotStart()
{
    return {ErrorCode::cannotOpenBase, "Не удалось запустить загрузку базы: системе не хватает ресурсов"};
}

} // namespace

bool runInChildProcess(const std::function<void()>& work, std::chrono::seconds processorTime)
{
    std::array<int, 2> pipe{};
    // O_CLOEXEC keeps both ends out of programs started by exec, where an open write end would
    // hold back the end of the report.
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0)
        throw cannotStart();
    const auto closeReadEnd = qScopeGuard([&] { ::close(pipe[0]); });
    const pid_t child = ::fork();
    if (child == 0) {
        confine(processorTime);
        runChild(work, pipe[1]);
    }
    ::close(pipe[1]);
    if (child < 0)
        throw cannotStart();

    // The end of the pipe comes only when no writer is left, hence the close above. Reading
    // precedes waiting, because a child with a report larger than the pipe's buffer would block
    // until someone reads.
    const QString report = readToEnd(pipe[0]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    // Only an error's report has a line break. The text is taken from the first break to the end,
    // so further breaks in the description survive.
    if (report.contains('\n'))
        throw Error(static_cast<ErrorCode>(report.section('\n', 0, 0).toInt()), report.section('\n', 1));
    return report == success;
}

} // namespace orimanta::db::jet
