#include "widgets/child_window.h"

#include "widgets/events.h"
#include "widgets/icons.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>

namespace orimanta {

namespace {

QMdiSubWindow* subWindowOf(const QWidget& window)
{
    return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

} // namespace

ChildWindow::ChildWindow(Context& context, const QString& name, const QString& caption, QSize designTwips)
    : context_(context), designSize_(toPixels(designTwips))
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setAutoFillBackground(true); // or every repaint of a control would draw the frame behind it too
}

ChildWindow::~ChildWindow()
{
    // Controls still signal while they are deleted, and by then the derived window is gone.
    stopWatchingEvents(*this);
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QWidget* ChildWindow::frame()
{
    if (QMdiSubWindow* subWindow = subWindowOf(*this))
        return subWindow;
    return this;
}

void ChildWindow::bringToFront()
{
    if (closed_ && !isWindow())
        return;
    placeOnce();
    if (frame()->isMinimized())
        frame()->showNormal();
    show();
    frame()->show();
    frame()->raise();
    if (QMdiSubWindow* subWindow = subWindowOf(*this))
        subWindow->mdiArea()->setActiveSubWindow(subWindow);
    else
        activateWindow();
}

void ChildWindow::hideWindow()
{
    frame()->hide();
}

void ChildWindow::closeWindow()
{
    const QScopedValueRollback itself(closingItself_, true);
    frame()->close();
}

bool ChildWindow::isActiveChild()
{
    const QMdiSubWindow* subWindow = subWindowOf(*this);
    if (!subWindow)
        return isActiveWindow();
    return subWindow->isVisible() && subWindow->mdiArea()->currentSubWindow() == subWindow;
}

QLabel* ChildWindow::label(const QString& name, const QString& caption, QWidget* buddy)
{
    auto* control = make<QLabel>(name, caption);
    control->setBuddy(buddy);
    return control;
}

QPushButton* ChildWindow::signButton(const QString& name, const QString& sign, const QString& tip)
{
    auto* button = make<QPushButton>(name, sign);
    button->setToolTip(tip);
    button->setAccessibleDescription(tip);
    return button;
}

bool ChildWindow::command(const QString& block, const Action& action)
{
    return runCommand(context_, objectName(), block, action);
}

bool ChildWindow::handler(const QString& block, const Action& action)
{
    return runHandler(context_, objectName(), block, action);
}

void ChildWindow::onKey(QWidget* control, const QList<Qt::Key>& keys, const QString& block, Action action)
{
    watchEvents(control, QEvent::KeyPress, this, [=, this, action = std::move(action)](QEvent& event) {
        const auto& key = static_cast<QKeyEvent&>(event);
        if (!keys.contains(pressedKey(key)))
            return false;
        if (!key.isAutoRepeat())
            command(block, action);
        return true;
    });
}

QSize ChildWindow::sizeHint() const
{
    return designSize_.expandedTo(minimumSizeHint());
}

void ChildWindow::setVisible(bool visible)
{
    if (visible && isWindow()) {
        closed_ = false;
        placeOnce();
    }
    QWidget::setVisible(visible);
}

void ChildWindow::setDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

void ChildWindow::setFixedFrame()
{
    fixedFrame_ = true;
}

void ChildWindow::rememberPlacement(StoredMinimised minimised, std::optional<QPoint> unstoredPosition)
{
    remembered_ = minimised;
    unstoredPosition_ = unstoredPosition;
}

void ChildWindow::keyPressEvent(QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (!button)
        button = defaultButton_;
    if (button && pressedKey(*event) == Qt::Key_Return && !event->isAutoRepeat())
        button->click();
    else
        QWidget::keyPressEvent(event);
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    if (closed_)
        return;
    if (context_.commandRunning && !closingItself_) {
        event->ignore();
        return;
    }
    closed_ = true;
    emit closing();
    if (QMdiSubWindow* subWindow = subWindowOf(*this)) {
        // Any yield may delete it from now on, also one in the middle of its own response to a switch.
        context_.bases.disconnect(this);
        subWindow->close();
    }
}

// Waits for the first showing, because the constructor runs before there is a frame.
void ChildWindow::placeOnce()
{
    if (std::exchange(placed_, true))
        return;

    if (QMdiSubWindow* subWindow = subWindowOf(*this)) {
        connect(subWindow, &QMdiSubWindow::aboutToActivate, this, &ChildWindow::activated);
    } else {
        watchEvents(this, QEvent::WindowActivate, this, [this](QEvent&) {
            emit activated();
            return false;
        });
    }

    QWidget& outer = *frame();
    if (fixedFrame_) {
        outer.setWindowFlags(outer.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        outer.setFixedSize(outer.sizeHint());
    }
    if (!outer.isWindow() || !outer.testAttribute(Qt::WA_Resized))
        outer.resize(outer.sizeHint());
    keepInSight(outer);
    if (remembered_) {
        Реестр::Restore_Form_Placement(context_.settings, outer, *remembered_, unstoredPosition_);
        savePlacementOnChange(context_.settings, outer);
    }
}

} // namespace orimanta
