#pragma once

#include "sheet/libre_office.h"
#include "sheet/uno/bridge.h"
#include "sheet/uno/process.h"

#include <QTemporaryDir>

namespace orimanta::sheet {

/// One run of the office, from its start until it goes away or is no longer needed. When the user's
/// office is open already, the launcher only asks that one to listen on our pipe.
class Connection {
public:
    explicit Connection(LibreOffice::Options options);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    Bridge& bridge() { return *bridge_; }
    pid_t launcherId() const { return launcher_.id(); }
    bool isAlive();

    /// Does work that talks to the office, on its main thread. Meanwhile the windows repaint, and an office
    /// that does not answer is cut off. Its exceptions become an Error that begins with `failure`.
    void call(const QString& failure, const std::function<void()>& work);
    /// The same with false in place of an Error, and by default, for a destructor, without repainting.
    bool attempt(
        const std::function<void()>& work, const std::function<void()>& whileWaiting = [] {});

private:
    QStringList launchCommand();
    void startGuard();
    void waitForOffice();
    void run(const std::function<void()>& work, const std::function<void()>& whileWaiting);

    LibreOffice::Options options_;
    QString pipeName_;
    std::optional<QTemporaryDir> temporaryProfile_;
    Process launcher_;
    std::optional<Process> guard_;
    std::unique_ptr<Bridge> bridge_;
};

} // namespace orimanta::sheet
