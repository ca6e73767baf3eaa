#pragma once

#include <QStringList>

#include <chrono>
#include <optional>

#include <sys/types.h>

namespace orimanta::sheet {

/// A program in a session of its own, so that it outlives this one. QProcess either kills its child or
/// does not tell how it ended.
class Process {
public:
    /// Its standard input ends when this object, or this program, does. Throws when it cannot be run.
    explicit Process(const QStringList& command);
    ~Process();
    Q_DISABLE_COPY_MOVE(Process)

    pid_t id() const { return id_; }
    bool hasEnded();
    bool hasFailed() { return hasEnded() && status_ != 0; }
    /// Lets it end by itself for that long, and then kills it with its children.
    void stop(std::chrono::milliseconds grace = {});

private:
    pid_t id_ = 0;
    int input_ = -1;
    std::optional<int> status_;
};

} // namespace orimanta::sheet
