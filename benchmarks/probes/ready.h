#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace orimanta::bench {

/// Waits until the window is on the screen and painted, and tells the benchmark that started us.
inline void announceReady(const QWidget& window)
{
    while (!window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    std::puts("ready");
    std::fflush(stdout);
}

} // namespace orimanta::bench
