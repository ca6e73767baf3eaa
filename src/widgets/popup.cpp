/*
 * Builds context menus for a window and opens them over its controls. Items are added with their
 * action and state, and those with something to run are connected as commands of the window.
 * attachTo watches a control for context menu requests, lets the caller prepare the items and then
 * shows the menu. The colours come from a style sheet composed from the look flags.
 */
#include "widgets/popup.h"

#include "util/regional.h"
#include "widgets/events.h"

#include <QAbstractScrollArea>

namespace orimanta {

namespace {

// childAt finds the innermost widget, which may be a mere part of a control, so its parents are
// tried up to the surface. Only a widget that can take the focus counts: a plain label does not
// stop the menu.
bool isOverInnerControl(const QWidget* surface, QPoint point)
{
    for (const QWidget* inner = surface->childAt(point); inner && inner != surface;
         inner = inner->parentWidget()) {
        if (inner->focusPolicy() != Qt::NoFocus)
            return true;
    }
    return false;
}

QString styleSheetOf(const PopupLook& look)
{
    // An empty sheet leaves the menu to the application's style.
    if (!look.officeXp && !look.gradientHighlight && !look.buttonHighlight)
        return {};
    QString fill = look.officeXp ? "#c1d2ee" : "palette(button)";
    // The gradient replaces either plain fill, so it wins when officeXp is set too.
    if (look.gradientHighlight)
        fill = "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #eef4fc, stop: 1 #9dbbe8)";
    const QString border = look.buttonHighlight ? "outset palette(mid)" : "solid #316ac5";
    return QString("QMenu::item { padding: 3px 22px; border: 1px solid transparent; }"
                   "QMenu::item:selected:enabled { color: black; background: %1; border: 1px %2; }")
        .arg(fill, border);
}

} // namespace

Popup::Popup(ChildWindow& window, const QString& name) : QMenu(&window), window_(window)
{
    setObjectName(name);
    setToolTipsVisible(true);
    const auto flag = [&](const char* key) {
        return parseFlag(window.context().settings.text(window.windowTitle(), key)).value_or(false);
    };
    // A flag that is missing or unreadable counts as off. The button highlight is not read from
    // the settings and is turned on only through setLook.
    setLook({.officeXp = flag("Popup_Meh_XP"), .gradientHighlight = flag("Popup_Meh_GradientHighlight")});
}

QAction* Popup::add(const PopupItem& item, QMenu* submenu)
{
    QAction* action = (submenu ? submenu : this)->addAction(item.caption);
    describe(action, item);
    // An item without an action to run is still added, but choosing it starts no command.
    if (item.run)
        window_.onCommand(action, &QAction::triggered, objectName() + "_Click", item.run);
    return action;
}

QMenu* Popup::addSubmenu(const PopupItem& item)
{
    QMenu* submenu = addMenu(item.caption);
    submenu->setToolTipsVisible(true);
    describe(submenu->menuAction(), item);
    return submenu;
}

void Popup::describe(QAction* action, const PopupItem& item)
{
    action->setObjectName(item.key);
    action->setToolTip(item.help);
    action->setEnabled(item.enabled);
    // An action that is not checkable ignores setChecked, so this order matters.
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
}

QAction* Popup::item(const QString& key) const
{
    // The search goes through submenus as well, so a key should be unique in the whole popup, not
    // just in its own menu.
    auto* action = findChild<QAction*>(key);
    if (!action)
        throw Error(ErrorCode::invalidArgument, "В меню нет пункта " + key);
    return action;
}

void Popup::setLook(const PopupLook& look)
{
    setStyleSheet(styleSheetOf(look));
}

void Popup::attachTo(QWidget* control, std::function<bool()> prepare)
{
    const auto open = [this, prepare = std::move(prepare)](const QWidget* surface, QEvent& event) {
        const auto& request = static_cast<QContextMenuEvent&>(event);
        const bool byMouse = request.reason() == QContextMenuEvent::Mouse;
        if (window_.context().commandRunning || (byMouse && isOverInnerControl(surface, request.pos())))
            return true;
        // With a `prepare` this starts as false, so the menu stays closed if `prepare` does not
        // run to its end.
        bool wanted = !prepare;
        if (prepare)
            window_.handler(objectName(), [&] { wanted = prepare(); });
        if (wanted)
            popup(byMouse ? request.globalPos() : surface->mapToGlobal(QPoint()));
        return true;
    };

    // A view gets the menu key itself, and the mouse through its viewport.
    QWidgetList surfaces{control};
    if (const auto* view = qobject_cast<QAbstractScrollArea*>(control))
        surfaces << view->viewport();
    // Each watcher is bound to its own surface because the position in a request is relative to
    // the widget that receives it.
    for (QWidget* surface : surfaces)
        watchEvents(surface, QEvent::ContextMenu, this, std::bind_front(open, surface));
}

} // namespace orimanta
