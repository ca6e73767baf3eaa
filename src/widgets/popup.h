#pragma once

#include "widgets/child_window.h"

#include <QMenu>

namespace orimanta {

struct PopupItem {
    QString caption{};
    Action run{}; ///< runs as a command of the window
    QString help{};
    QString key{}; ///< becomes the action's object name
    bool enabled = true;
    bool checked = false;
};

struct PopupLook {
    bool officeXp = false;
    bool gradientHighlight = false;
    bool buttonHighlight = false;
};

/// A context menu of a window, which owns it. Its name is the block that its error boxes name, and
/// its look comes from the settings section of the window's caption.
class Popup : public QMenu {
    Q_OBJECT

public:
    Popup(ChildWindow& window, const QString& name);

    /// Adds to the top level, or to a submenu. Separators are QMenu's addSeparator().
    QAction* add(const PopupItem& item, QMenu* submenu = nullptr);
    QMenu* addSubmenu(const PopupItem& item);
    /// Throws for a key that no item has.
    QAction* item(const QString& key) const;

    void setLook(const PopupLook& look);

    /// Opens the popup for the right button and the menu key in the control, but not for the right
    /// button over another control inside it. `prepare` runs first, as a handler: it enables or
    /// rebuilds the items and answers whether to open.
    void attachTo(QWidget* control, std::function<bool()> prepare = {});

private:
    void describe(QAction* action, const PopupItem& item);

    ChildWindow& window_;
};

} // namespace orimanta
