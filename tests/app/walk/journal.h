#pragma once

#include <QString>

#include <deque>
#include <string>

namespace orimanta::test {

/// The seed and the last steps of a walk. They are printed when it fails, and also when it crashes.
class Journal {
public:
    explicit Journal(unsigned seed);
    ~Journal();
    Q_DISABLE_COPY_MOVE(Journal)

    void beginStep(int number, const QString& move);
    /// Adds to the current step.
    void note(const QString& detail);
    void print() const;

private:
    unsigned seed_;
    std::deque<std::string> steps_{"start"};
};

} // namespace orimanta::test
