#pragma once

#include <QStringList>

#include <functional>

namespace orimanta::test {

/// A forked copy of the test. A failed expectation or a sanitizer's report in it fails the test.
class Process {
public:
    using Say = std::function<void(const QString&)>;

    /// Whatever the work says reaches the test, even if the process is killed right afterwards.
    explicit Process(const std::function<void(const Say&)>& work);
    ~Process();
    Q_DISABLE_COPY_MOVE(Process)

    /// Waits for the next thing that it says; empty once it has ended.
    QString listen();

    struct End {
        bool killed = false;
        QStringList said;
    };
    /// Waits for it and for the processes that it has started.
    End wait();
    void kill();

private:
    pid_t id_ = 0;
    int voice_ = -1;
};

} // namespace orimanta::test
