#include "app/status_label.h"

#include <QGuiApplication>

namespace orimanta {

void repaintWindows()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StatusLabel::Show_Status(const QString& text)
{
    if (label_)
        label_->setText(text);
    repaintWindows();
}

void StatusLabel::Set_Hour_Glass(bool done)
{
    // Each change of the pointer is a request to the display, so only the outermost pair makes one.
    if (done && --hourGlasses_ == 0)
        QGuiApplication::restoreOverrideCursor();
    if (!done && ++hourGlasses_ == 1)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace orimanta
