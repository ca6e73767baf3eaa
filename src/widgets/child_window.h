#pragma once

#include "widgets/command_guard.h"
#include "widgets/placement.h"

#include <QWidget>

#include <concepts>

class QLabel;
class QPushButton;

namespace orimanta {

/// A window inside the main window, where WindowHost gives it a frame; without one it is a window
/// of its own. Its object name is the module that its error boxes name.
class ChildWindow : public QWidget {
    Q_OBJECT

public:
    /// The window opens at its design size, or larger when its layout needs more.
    ChildWindow(Context& context, const QString& name, const QString& caption, QSize designTwips);
    ~ChildWindow() override;

    Context& context() const { return context_; }

    /// What the user moves and resizes: the frame in the main window, or else the window itself.
    QWidget* frame();
    /// Shows the window, also a hidden or minimised one, above the others and gives it the focus.
    void bringToFront();
    void hideWindow();
    /// Unlike the user's close, this works during a command. The object outlives the command.
    void closeWindow();
    bool isClosed() const { return closed_; }
    /// Whether it is the one that the user works in.
    bool isActiveChild();

    /// A new control of this window with its object name: make<QLabel>("lblDate", "&Дата").
    template <class Control, class... Args>
    Control* make(const QString& name, Args&&... args)
    {
        auto* control = new Control(std::forward<Args>(args)..., this);
        control->setObjectName(name);
        return control;
    }

    /// A new label whose access key leads to the buddy.
    QLabel* label(const QString& name, const QString& caption, QWidget* buddy);
    /// A new button with a sign or a picture for a caption. That says little, so a screen reader gets the
    /// tip.
    QPushButton* signButton(const QString& name, const QString& sign, const QString& tip);

    /// runCommand and runHandler for this window. Every event handler goes through one of them.
    bool command(const QString& block, const Action& action);
    bool handler(const QString& block, const Action& action);

    /// Connects a signal to a command. The body takes all the signal's arguments or none.
    template <class Sender, class Signal, class Body>
    void onCommand(Sender* sender, Signal signal, const QString& block, Body body)
    {
        connectGuarded(sender, signal, &ChildWindow::command, block, std::move(body));
    }

    /// Connects a signal to a handler, likewise.
    template <class Sender, class Signal, class Body>
    void onEvent(Sender* sender, Signal signal, const QString& block, Body body)
    {
        connectGuarded(sender, signal, &ChildWindow::handler, block, std::move(body));
    }

    /// Makes these keys a command of the control, which no longer sees them. A held key acts once.
    /// Qt::Key_Return stands for both Enter keys.
    void onKey(QWidget* control, const QList<Qt::Key>& keys, const QString& block, Action action);

    QSize sizeHint() const override;
    void setVisible(bool visible) override;

signals:
    void activated();
    /// The window is about to close, and its controls are still whole.
    void closing();

protected:
    // These three are for the constructor.

    /// Enter presses it, unless another button has the focus.
    void setDefaultButton(QPushButton* button);
    /// The user can neither resize nor maximise the window.
    void setFixedFrame();
    /// Opens the window where it was last, and stores every change in the section of its caption.
    void rememberPlacement(StoredMinimised minimised = StoredMinimised::opensNormal,
                           std::optional<QPoint> unstoredPosition = std::nullopt);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Guard = bool (ChildWindow::*)(const QString&, const Action&);

    template <class Sender, class Owner, class... Args, class Body>
    void connectGuarded(Sender* sender, void (Owner::*signal)(Args...), Guard guard, const QString& block,
                        Body body)
    {
        if constexpr (std::invocable<Body>) {
            connect(sender, signal, this, [=, this] { (this->*guard)(block, body); });
        } else {
            connect(sender, signal, this,
                    [=, this](Args... args) { (this->*guard)(block, [&] { body(args...); }); });
        }
    }

    void placeOnce();

    Context& context_;
    QSize designSize_;
    QPushButton* defaultButton_ = nullptr;
    std::optional<StoredMinimised> remembered_;
    std::optional<QPoint> unstoredPosition_;
    bool fixedFrame_ = false;
    bool placed_ = false;
    bool closingItself_ = false;
    bool closed_ = false;
};

} // namespace orimanta
