#include "widgets/window_host.h"

#include "widgets/events.h"

#include <QLabel>
#include <QShortcut>

namespace orimanta {

WindowHost::WindowHost(Context& context, QMdiArea& area) : context_(context), area_(area)
{
    // Otherwise one maximised window would maximise each next one, and spoil its stored placement.
    area_.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area_.setActivationOrder(QMdiArea::ActivationHistoryOrder);
    area_.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void WindowHost::preferLabelsOver(QWidget* menuBar)
{
    watchEvents(menuBar, QEvent::Shortcut, &area_, [&area = area_](QEvent& event) {
        const auto& shortcut = static_cast<QShortcutEvent&>(event);
        if (!shortcut.isAmbiguous() || !area.activeSubWindow())
            return false;
        for (const QLabel* label : area.activeSubWindow()->findChildren<QLabel*>()) {
            if (label->buddy() && QKeySequence::mnemonic(label->text()) == shortcut.key()) {
                label->buddy()->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
        return false;
    });
}

ChildWindow* WindowHost::adopt(const std::function<ChildWindow*()>& create)
{
    ChildWindow* window = nullptr;
    if (!runHandler(context_, "WindowHost", "Form_Load", [&] { window = create(); }))
        return nullptr;

    QMdiSubWindow* frame = area_.addSubWindow(window);
    frame->setWindowIcon(window->windowIcon());
    // A frame that Tab has passed through no longer gives the focus back to the control that had it.
    frame->setFocusPolicy(Qt::ClickFocus);
    // Ctrl+F4 is the key that people who keep several windows open are used to, and not every platform
    // gives the frame's close item that key beside Ctrl+W. A second binding of it would leave the key
    // ambiguous, and then it would do nothing. Like the close button, it lets the window store what is
    // being typed in it.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey))
        new QShortcut(closeKey, frame, frame, &QMdiSubWindow::close, Qt::WidgetWithChildrenShortcut);
    frame->hide();
    return window;
}

} // namespace orimanta
