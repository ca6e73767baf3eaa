/*
 * Turns the named gestures of a walk into simulated clicks, keys and pasted text. A gesture looks
 * its control up by object name, draws any place or text it needs from the stage's dice, and tells
 * the journal what it drew. Controls that are hidden or disabled make usable() return null, which
 * ends the gesture quietly. Every draw comes from the one generator in the stage, so an extra or
 * missing draw here shifts all later choices of the same seed.
 */
#include "hands.h"

#include "support/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace orimanta::test {
namespace {

// Goes down one level per call: depth 0 gives the rows under parent, depth 1 the children of those
// rows. Two top rows with three children and none give three items at depth 1. Only rows that the
// model already holds are found, and always in column 0.
QModelIndexList itemsAt(const QAbstractItemModel& model, int depth, const QModelIndex& parent = {})
{
    QModelIndexList items;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex item = model.index(row, 0, parent);
        items += depth == 0 ? QModelIndexList{item} : itemsAt(model, depth - 1, item);
    }
    return items;
}

// Qt answers both questions for the ancestors too, so a control on a hidden page or in a disabled
// group is not usable.
bool isUsable(const QWidget* control)
{
    return control->isVisible() && control->isEnabled();
}

/// An open popup takes all the keys.
QWidget* keyReceiver()
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return QApplication::focusWidget();
    // A popup without a focused child gets the keys itself. The result is null when no popup is
    // open and nothing has the focus.
    return popup->focusWidget() ? popup->focusWidget() : popup;
}

} // namespace

QList<QAction*> enabledItems(const QWidget& menu)
{
    QList<QAction*> items;
    for (QAction* item : menu.actions()) {
        // A submenu is replaced by its own items, so the result holds only commands. A disabled
        // submenu drops out with everything below it.
        if (item->isEnabled() && !item->isSeparator())
            items += item->menu() ? enabledItems(*item->menu()) : QList{item};
    }
    return items;
}

void Hands::click(const QString& name)
{
    // The member click() hides the free function, hence the qualified name. The same goes for
    // press, clickItem and doubleClickItem.
    if (QWidget* button = usable(name))
        test::click(button);
}

void Hands::press(const QString& name, Qt::Key key)
{
    if (QWidget* receiver = usable(name))
        test::press(receiver, key);
}

void Hands::type(const QString& name, const QString& text)
{
    if (QWidget* box = usable(name))
        typeInto(box, text);
}

void Hands::chooseEntry(const QString& name)
{
    // The cast passes null through, so an unusable control and one of another class both end at
    // the check below.
    auto* list = qobject_cast<QComboBox*>(usable(name));
    if (!list || list->count() == 0)
        return;
    list->setFocus();
    list->showPopup();
    // The entry is marked in the open list and confirmed by Return, as a user would do it. Setting
    // the index of the box itself would not emit its activated signal.
    list->view()->setCurrentIndex(anyItem(list->view(), 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
}

void Hands::showTab(const QString& name, int tab)
{
    // Does not go through usable(): the control must contain a tab bar, and the tab must exist in
    // it.
    auto* tabs = control(window, name)->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
}

void Hands::clickItem(const QString& name, int depth, Qt::KeyboardModifiers modifiers)
{
    // A null view needs no check, since anyItem() answers it with an invalid index.
    auto* view = qobject_cast<QAbstractItemView*>(usable(name));
    if (const QModelIndex item = anyItem(view, depth); item.isValid())
        test::clickItem(view, item, modifiers);
}

void Hands::doubleClickItem(const QString& name, int depth)
{
    auto* view = qobject_cast<QAbstractItemView*>(usable(name));
    if (const QModelIndex item = anyItem(view, depth); item.isValid())
        test::doubleClickItem(view, item);
}

void Hands::editCell(const QString& name)
{
    auto* grid = qobject_cast<QAbstractItemView*>(usable(name));
    const QModelIndex cell = anyItem(grid, 0);
    // The program may delete the editor while it is being filled in; QPointer notices that.
    const QPointer<QWidget> editor = cell.isValid() ? openEditor(grid, cell.row(), cell.column()) : nullptr;
    if (!editor)
        return;
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(dice.below(list->count()));
    else
        typeInto(editor, dice.text());
    // In the other 20 of 100 cases the next gesture meets a grid that is still being edited.
    if (dice.chance(80))
        test::press(editor, Qt::Key_Return);
}

void Hands::pick(const QString& name, const QStringList& path)
{
    QWidget* owner = name.isEmpty() ? &window : usable(name);
    QMenu* popup = owner ? openPopup(owner) : nullptr;
    if (!popup)
        return;
    // Closed before the command runs, so that a box or window opened by the command does not meet
    // a popup that still takes the input.
    popup->close();
    // Null if the popup has no enabled command. A path may also lead to a disabled item, which is
    // left alone.
    QAction* item = path.isEmpty() ? dice.oneOf(enabledItems(*popup)) : menuItem(popup, path);
    if (!item || !item->isEnabled())
        return;
    // Noted before it is triggered, so that a crash inside the command still leaves its caption in
    // the journal.
    stage.journal.note(item->text());
    item->trigger();
}

void Hands::pressAnyKeys()
{
    using namespace Qt;
    // Repeated keys are weights: Tab stands three times among 31 entries, Return and Down twice.
    static const QList<QKeyCombination> keys{Key_Tab,      Key_Tab,       Key_Tab,         Key_Backtab,
                                             Key_Return,   Key_Return,    Key_Escape,      Key_Space,
                                             Key_Up,       Key_Down,      Key_Down,        Key_Left,
                                             Key_Right,    Key_Home,      Key_End,         Key_F4,
                                             Key_Delete,   Key_Backspace, Key_Insert,      Key_PageDown,
                                             Key_Asterisk, Key_1,         Key_Comma,       Key_F2,
                                             Key_F5,       CTRL | Key_Up, CTRL | Key_Down, CTRL | Key_Space,
                                             CTRL | Key_A, CTRL | Key_Z,  CTRL | Key_W};
    // Sends one to eight keys. The receiver is asked for anew each time, because a key can move
    // the focus, open a popup or close the window.
    for (int left = 1 + dice.below(8); left > 0 && keyReceiver(); --left) {
        const QKeyCombination key = dice.oneOf(keys);
        stage.journal.note(QKeySequence(key).toString() + " in " + keyReceiver()->objectName());
        QTest::keyClick(keyReceiver(), key.key(), key.keyboardModifiers());
    }
}

void Hands::clickAny(const char* className)
{
    if (QWidget* chosen = anyUsable({className}))
        test::click(chosen);
}

void Hands::typeIntoAny()
{
    // The cut shortens the very long texts of the dice to 20 characters.
    if (QWidget* box = anyUsable({"QLineEdit", "QPlainTextEdit"}))
        typeInto(box, dice.text().left(20));
}

QWidget* Hands::usable(const QString& name) const
{
    // The name must exist in the window; null means only that the control cannot be used now.
    QWidget* found = control(window, name);
    return isUsable(found) ? found : nullptr;
}

QWidget* Hands::anyUsable(const QList<const char*>& classNames) const
{
    QWidgetList controls = window.findChildren<QWidget*>();
    // inherits() also accepts subclasses, so "QWidget" lets every usable control through.
    controls.removeIf([&](const QWidget* one) {
        return !isUsable(one) ||
               std::ranges::none_of(classNames, [one](const char* name) { return one->inherits(name); });
    });
    QWidget* chosen = dice.oneOf(controls);
    if (chosen)
        stage.journal.note(chosen->objectName());
    return chosen;
}

QModelIndex Hands::anyItem(const QAbstractItemView* view, int depth) const
{
    QModelIndex item = view ? dice.oneOf(itemsAt(*view->model(), depth)) : QModelIndex();
    if (!item.isValid())
        return {};
    // A table gets a random visible column in the drawn row; lists and trees stay in column 0. At
    // least one column must be visible, or the loop would not end.
    if (const auto* grid = qobject_cast<const QTableView*>(view)) {
        do
            item = item.siblingAtColumn(dice.below(grid->model()->columnCount()));
        while (grid->isColumnHidden(item.column()));
    }
    stage.journal.note(QString("%1 %2:%3 ").arg(view->objectName()).arg(item.row()).arg(item.column()) +
                       item.data().toString());
    return item;
}

void Hands::typeInto(QWidget* box, const QString& text)
{
    stage.journal.note("type " + text);
    // Short texts are typed in 70 of 100 cases, longer ones are always pasted: "1,2,3" can go
    // either way, 320 nines only by the clipboard.
    if (text.size() < 10 && dice.chance(70))
        return retype(box, text);
    // Pasting gets past the filter of a box's keys.
    QApplication::clipboard()->setText(text);
    test::press(box, Qt::Key_A, Qt::ControlModifier);
    test::press(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace orimanta::test
