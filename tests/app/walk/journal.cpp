/*
 * Keeps a short account of the walk in memory and prints it on a failed test, a fatal signal or a
 * sanitizer report. One global pointer leads the handlers to the journal, so only one journal can
 * be in use at a time.
 */
#include "journal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace orimanta::test {
namespace {

constexpr std::size_t keptSteps = 25;
constexpr int longestNote = 120;

/// A crash handler takes no argument.
const Journal* journalInUse = nullptr;

void printLastWords()
{
    if (journalInUse)
        journalInUse->print();
}

void printAndDie(int signal)
{
    printLastWords();
    // With the default action restored, raising the signal again ends the process with its
    // original cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

Journal::Journal(unsigned seed) : seed_(seed)
{
    journalInUse = this;
    std::signal(SIGABRT, printAndDie);
    std::signal(SIGTERM, printAndDie); // of a walk that hangs
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer handles SIGSEGV itself and calls back before it dies.
    __sanitizer_set_death_callback(printLastWords);
#else
    std::signal(SIGSEGV, printAndDie);
#endif
}

Journal::~Journal()
{
    if (testing::Test::HasFailure())
        print();
    journalInUse = nullptr;
}

void Journal::beginStep(int number, const QString& move)
{
    steps_.push_back(std::to_string(number) + ". " + move.toStdString());
    // The 26th entry pushes out the oldest.
    if (steps_.size() > keptSteps)
        steps_.pop_front();
}

void Journal::note(const QString& detail)
{
    // Line breaks become spaces, so a step stays on one line.
    steps_.back() += " | " + detail.simplified().left(longestNote).toStdString();
}

void Journal::print() const
{
    std::fprintf(stderr, "The last steps of the walk with ORIMANTA_WALK_SEED=%u:\n", seed_);
    for (const std::string& step : steps_)
        std::fprintf(stderr, "  %s\n", step.c_str());
}

} // namespace orimanta::test
