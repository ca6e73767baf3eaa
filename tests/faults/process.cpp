/*
 * Forks the test, runs the given work in the copy and brings back what it says and how it ended.
 * Texts travel through a pipe, each closed by a zero byte, and listen() takes them off one at a
 * time. wait() reads the rest, collects the process and its group, and clears the id, which tells
 * the destructor that nothing is left to kill.
 */
#include "process.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

namespace orimanta::test {
namespace {

/// Never unwinds into the test's frames: their destructors would remove its folder.
[[noreturn]] void runForked(const std::function<void(const Process::Say&)>& work, int voice) noexcept
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy inherits the failures recorded before the fork, so only new ones may count against
    // it.
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int earlierFailures = result.total_part_count();
    work([voice](const QString& text) {
        const QByteArray bytes = text.toUtf8() + '\0';
        EXPECT_EQ(::write(voice, bytes.constData(), bytes.size()), bytes.size());
    });
    // _exit() does not flush, so buffered output would be lost.
    std::fflush(stdout);
    ::_exit(result.total_part_count() == earlierFailures ? 0 : 1);
}

} // namespace

Process::Process(const std::function<void(const Say&)>& work)
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);           // so that its orphans can be waited for
    QThreadPool::globalInstance()->waitForDone(); // Qt's painting threads would not survive the fork
    // Text still in the buffer would otherwise be printed by both processes.
    std::fflush(stdout);

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0 || (id_ = ::fork()) < 0)
        throw std::runtime_error("cannot fork");
    ::setpgid(id_, id_);
    // Both sides have called setpgid() by now, so the group exists whichever of them runs first.
    if (id_ == 0)
        runForked(work, pipe[1]);
    ::close(pipe[1]);
    // The writing end had to be closed here, or listen() would never see the end of the pipe.
    voice_ = pipe[0];
}

Process::~Process()
{
    if (id_ != 0)
        kill();
    ::close(voice_);
}

QString Process::listen()
{
    QByteArray bytes;
    // Reads single bytes so as not to swallow the beginning of the next text. An empty text would
    // look like the end.
    for (char byte = 0; ::read(voice_, &byte, 1) == 1 && byte != 0;)
        bytes += byte;
    return bytes;
}

Process::End Process::wait()
{
    End end;
    for (QString text = listen(); !text.isEmpty(); text = listen())
        end.said << text;

    const pid_t id = std::exchange(id_, 0);
    int status = -1;
    ::waitpid(id, &status, 0);
    // Collects orphans of the same group, which fall to the test because it is their subreaper.
    while (::waitpid(-id, nullptr, 0) > 0) {
    }
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(end.killed || status == 0) << "the process ended with the status " << status;
    return end;
}

void Process::kill()
{
    ::kill(-id_, SIGKILL);
    wait();
}

} // namespace orimanta::test
