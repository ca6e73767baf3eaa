/*
 * Defines C library calls such as write, fsync and rename anew, so that the program's own calls
 * land here first, are counted and can be made to fail or to kill the process. The wrappers ask
 * fails(), which logs a letter for the call, compares its number with the armed one, and either
 * lets the call go on or sets errno. The plan behind it lies in memory shared across fork, so a
 * child can arm the disk and the test can still read the count after that child is dead. Nothing
 * is counted before arm() or after mend().
 */
#include "faulty_disk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <new>

namespace orimanta::test {
namespace {

struct Plan {
    bool armed = false;
    Fault fault = Fault::none;
    int call = 0;
    int count = 0;
    // One letter per counted call. The at() in fails() throws on the 4001st, so one armed run has
    // room for 4000.
    std::array<char, 4000> calls{};
};

/// A function of the C library has no other way to it.
Plan* plan = nullptr;

bool isArmed()
{
    return plan && plan->armed;
}

/// Pipes and the test's own output are not on the disk.
bool isOnArmedDisk(int descriptor)
{
    struct stat status {};
    return isArmed() && descriptor > STDERR_FILENO && ::fstat(descriptor, &status) == 0 &&
           (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
}

/// Counts the call. True, with errno set, when it is to fail.
template <typename WriteHalf>
bool fails(char kind, const WriteHalf& writeHalf)
{
    if (!isArmed())
        return false;
    // The count rises before the fault strikes, so a killed process still leaves its last call in
    // the shared plan. Armed for call 3, the disk lets calls 0, 1 and 2 pass and hits the fourth.
    const int call = plan->count++;
    plan->calls.at(call) = kind;
    const Fault fault = call < plan->call ? Fault::none : plan->fault;
    const bool isFirst = call == plan->call;

    if (isFirst && (fault == Fault::killMidWrite || fault == Fault::diskFull))
        writeHalf();
    if (fault == Fault::kill || fault == Fault::killMidWrite)
        ::kill(0, SIGKILL);
    // After the first hit a full disk still lets 'u' and 't' through, but the call that is hit
    // fails whatever its kind.
    const bool failed = fault == Fault::deadDisk || (fault == Fault::oneIoError && isFirst) ||
                        (fault == Fault::diskFull && (isFirst || (kind != 'u' && kind != 't')));
    // Set last, because the real write inside writeHalf() may change errno itself.
    if (failed)
        errno = fault == Fault::diskFull ? ENOSPC : EIO;
    return failed;
}

bool fails(char kind)
{
    return fails(kind, [] {});
}

/// The function of this name that ours hides.
template <typename Function>
Function* hidden(Function&, const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

FaultyDisk::FaultyDisk()
{
    plan =
        new (::mmap(nullptr, sizeof(Plan), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Plan;
}

FaultyDisk::~FaultyDisk()
{
    ::munmap(plan, sizeof(Plan));
    // The wrappers outlive the disk, and isArmed() tells from the null that there is no plan to
    // read.
    plan = nullptr;
}

void FaultyDisk::arm(Fault fault, int call)
{
    *plan = {.armed = true, .fault = fault, .call = call};
}

void FaultyDisk::mend()
{
    // Keeps the count and the letters, which hasStruck() and calls() are asked for afterwards;
    // only arm() clears them.
    plan->armed = false;
}

bool FaultyDisk::hasStruck() const
{
    return plan->count > plan->call;
}

std::string FaultyDisk::calls() const
{
    return {plan->calls.data(), static_cast<std::size_t>(plan->count)};
}

} // namespace orimanta::test

using orimanta::test::fails;
using orimanta::test::hidden;
using orimanta::test::isOnArmedDisk;

extern "C" {

int open64(const char* path, int flags, ...)
{
    static const auto real = hidden(open64, "open64");
    // The mode is passed only with these flags, and reading an absent argument is undefined.
    // O_TMPFILE consists of several bits, one of them shared with O_DIRECTORY, hence the
    // comparison with the whole mask.
    if (!(flags & O_CREAT) && (flags & O_TMPFILE) != O_TMPFILE)
        return real(path, flags);
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = va_arg(rest, mode_t);
    va_end(rest);
    return fails('c') ? -1 : real(path, flags, mode);
}

ssize_t write(int file, const void* bytes, size_t size)
{
    static const auto real = hidden(write, "write");
    const auto half = [&] { real(file, bytes, size / 2); };
    return isOnArmedDisk(file) && fails('w', half) ? -1 : real(file, bytes, size);
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset)
{
    static const auto real = hidden(pwrite64, "pwrite64");
    const auto half = [&] { real(file, bytes, size / 2, offset); };
    return isOnArmedDisk(file) && fails('w', half) ? -1 : real(file, bytes, size, offset);
}

int ftruncate64(int file, off64_t size) noexcept
{
    static const auto real = hidden(ftruncate64, "ftruncate64");
    return isOnArmedDisk(file) && fails('t') ? -1 : real(file, size);
}

// What is written outlives a killed process without a real sync, which would only cost time.
int fsync(int)
{
    return fails('s') ? -1 : 0;
}

int fdatasync(int file)
{
    return fsync(file);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    static const auto real = hidden(linkat, "linkat");
    return fails('l') ? -1 : real(fromFolder, from, toFolder, to, flags);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    static const auto real = hidden(renameat2, "renameat2");
    return fails('r') ? -1 : real(fromFolder, from, toFolder, to, flags);
}

int rename(const char* from, const char* to) noexcept
{
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int unlink(const char* path) noexcept
{
    // unlinkat() is not replaced here, so a removal is counted once.
    return fails('u') ? -1 : ::unlinkat(AT_FDCWD, path, 0);
}
}
