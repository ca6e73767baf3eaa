#pragma once

#include "sheet/uno/main_thread.h"

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <chrono>
#include <memory>

namespace orimanta::sheet {

/// A line to a running office, and the documents opened over it. Failures are the office's exceptions.
class Bridge {
public:
    /// Nothing while nobody listens on the pipe, or when the one who does is silent for that long.
    static std::unique_ptr<Bridge> connect(const QString& pipeName, std::chrono::milliseconds patience);
    ~Bridge() { cut(); }
    Q_DISABLE_COPY_MOVE(Bridge)

    const MainThread& mainThread() const { return mainThread_; }
    const Reference<css::frame::XDesktop2>& desktop() const { return desktop_; }

    /// Documents open with macros and links off.
    Object openHidden(const QString& url, Properties arguments);
    void openInView(const QString& url, Properties arguments);
    /// From here on the document is the user's.
    static void reveal(const Object& document);
    static void close(const Object& document);

    /// Closes what is still hidden, and ends the office unless it has a window left or offers a recovery.
    void leave(bool closeEverything);
    /// Makes the calls that are waiting, and all later ones, fail. Any thread may call it.
    void cut();

private:
    explicit Bridge(QString pipeName) : pipeName_(std::move(pipeName)) {}
    Object load(const QString& url, const QString& target, Properties arguments);

    /// Also the name of every frame opened hidden, by which the guard knows them as ours.
    QString pipeName_;
    Reference<css::lang::XComponent> line_;
    Reference<css::uno::XComponentContext> office_;
    MainThread mainThread_;
    Reference<css::frame::XDesktop2> desktop_;
};

} // namespace orimanta::sheet
