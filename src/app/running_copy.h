#pragma once

#include <QString>

namespace orimanta {

/// Marks this process as a running copy of the program. The mark is a lock that the kernel holds,
/// so a crash leaves none behind.
class RunningCopy {
public:
    explicit RunningCopy(const QString& lockFile);
    ~RunningCopy();
    Q_DISABLE_COPY_MOVE(RunningCopy)

    bool foundAnother() const { return foundAnother_; }

private:
    int lock_ = -1;
    bool foundAnother_ = false;
};

} // namespace orimanta
