#pragma once

#include "widgets/child_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace orimanta {

/// Keeps at most one window of each class in the main window's area. A closed window is deleted.
/// Ctrl+F4, like Ctrl+W, closes the active one.
class WindowHost {
public:
    WindowHost(Context& context, QMdiArea& area);

    /// An access key that both the menu bar and a label of the active window have then always goes to
    /// the label. Qt would give it to each in turn.
    void preferLabelsOver(QWidget* menuBar);

    /// The open window of that class, hidden or not, or null.
    template <std::derived_from<ChildWindow> Window>
    Window* find() const
    {
        for (const QMdiSubWindow* frame : area_.subWindowList()) {
            auto* window = dynamic_cast<Window*>(frame->widget());
            if (window && !window->isClosed())
                return window;
        }
        return nullptr;
    }

    /// The open window, or else a new Window(context, args...), which is not shown yet. Null when
    /// its constructor throws, which is reported.
    template <std::derived_from<ChildWindow> Window, class... Args>
    Window* load(Args&&... args)
    {
        if (auto* open = find<Window>())
            return open;
        return static_cast<Window*>(adopt([&] { return new Window(context_, std::forward<Args>(args)...); }));
    }

    /// Loads the window and brings it to the front.
    template <std::derived_from<ChildWindow> Window, class... Args>
    Window* show(Args&&... args)
    {
        auto* window = load<Window>(std::forward<Args>(args)...);
        if (window)
            window->bringToFront();
        return window;
    }

private:
    ChildWindow* adopt(const std::function<ChildWindow*()>& create);

    Context& context_;
    QMdiArea& area_;
};

} // namespace orimanta
