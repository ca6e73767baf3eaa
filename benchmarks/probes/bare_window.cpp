// The least that a Qt program with a main window does before it is ready.

#include "ready.h"

#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    orimanta::bench::announceReady(window);
}
