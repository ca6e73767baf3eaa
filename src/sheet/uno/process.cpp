/*
 * Starts a program with a pipe for its standard input and follows it until it ends. The object
 * holds the writing end, so closing that is the sign for the program to finish. The end is noticed
 * by polling in hasEnded, which keeps the status, since the system gives it out once and may then
 * use the id again.
 */
#include "sheet/uno/process.h"

#include "error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <array>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orimanta::sheet {
namespace {

bool spawn(pid_t& id, const QStringList& command, int input)
{
    // The list owns the bytes that argv points to. When it grows it moves the arrays but not their
    // bytes, so the pointers hold.
    QByteArrayList words;
    std::vector<char*> argv;
    for (const QString& word : command)
        argv.push_back(words.emplace_back(QFile::encodeName(word)).data());
    argv.push_back(nullptr);

    // It must hold none of our files, or a terminal or a pipe would wait for it.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child does these steps in order: the pipe must become its standard input before
    // everything above standard error is closed.
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // As the leader of a new session it also leads a process group with its own id, which stop()
    // relies on.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    // The first word must be a path, since PATH is not searched.
    const int failure = posix_spawn(&id, argv.front(), &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return failure == 0;
}

} // namespace

Process::Process(const QStringList& command)
{
    std::array ends{-1, -1};
    // With O_CLOEXEC no program started later inherits the writing end; one that did would keep
    // the input from ending.
    const bool started = pipe2(ends.data(), O_CLOEXEC) == 0 && spawn(id_, command, ends[0]);
    close(ends[0]);
    input_ = ends[1];
    if (!started) {
        close(input_);
        throw Error(ErrorCode::officeUnavailable, "Не удалось запустить " + command.first());
    }
}

Process::~Process()
{
    // The program isn't waited for or killed here. It is only reaped if it has ended by now.
    close(input_);
    hasEnded();
}

bool Process::hasEnded()
{
    int status = 0;
    if (!status_ && waitpid(id_, &status, WNOHANG) != 0)
        status_ = status;
    return status_.has_value();
}

// Without a grace the deadline has passed at once, but the program is still asked first, so one
// that has already ended is not signalled.
void Process::stop(std::chrono::milliseconds grace)
{
    for (const QDeadlineTimer deadline(grace); !hasEnded() && !deadline.hasExpired();)
        QThread::msleep(10);
    if (hasEnded())
        return;
    // A negative id means the whole group, children included. The wait after it may block, as
    // SIGKILL can't be ignored, and the status it stores makes hasFailed() true.
    kill(-id_, SIGKILL);
    waitpid(id_, &status_.emplace(), 0);
}

} // namespace orimanta::sheet
