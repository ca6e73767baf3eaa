/*
 * Sends widgets the mouse and key events that a user would cause. Before acting, the helpers check
 * that the control is there and enabled, and throw std::logic_error if not. Actions on items go
 * through centreOf to find the point to click, and editCell joins the smaller steps: open the
 * editor, fill it, press Enter, settle. A running QApplication is needed.
 */
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace orimanta::test {

namespace {

void require(bool condition, const QString& otherwise)
{
    if (!condition)
        throw std::logic_error(otherwise.toStdString());
}

void requireEnabled(const QWidget* control)
{
    // Must come first: the next line already uses the pointer to build its arguments.
    require(control, "no control");
    require(control->isEnabled(), control->objectName() + " is disabled");
}

void focus(QWidget* control)
{
    requireEnabled(control);
    control->setFocus();
}

QPoint centreOf(QAbstractItemView* view, const QModelIndex& item)
{
    requireEnabled(view);
    require(item.isValid(), "no such item in " + view->objectName());
    // Scrolling comes before measuring, since visualRect depends on the scroll position.
    view->scrollTo(item);
    // Cut to the viewport, so that the click hits a visible part. An item from x = 50 to 400 in a
    // viewport 200 wide is clicked near x = 125, not at 225.
    const QRect shown = view->visualRect(item) & view->viewport()->rect();
    require(!shown.isEmpty(), item.data().toString() + " is not in sight");
    return shown.center();
}

} // namespace

void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    require(QTest::qWaitForWindowActive(&window), window.objectName() + " did not become active");
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents() alone does not carry out deleteLater() requests; without this pass closed
    // editors would live on into the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget* control)
{
    requireEnabled(control);
    // The focus moves before the click, so an editor that loses it can react first. A control that
    // takes no focus by clicking leaves it where it was.
    if (control->focusPolicy() & Qt::ClickFocus)
        control->setFocus();
    // A check box stretched by its layout answers only on its box and its text.
    const bool ticked = control->inherits("QCheckBox") || control->inherits("QRadioButton");
    const QPoint centre = control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, {}, ticked ? QPoint(8, centre.y()) : centre);
}

void click(const QWidget& window, const QString& name)
{
    click(control(window, name));
}

void press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    focus(control);
    QTest::keyClick(control, key, modifiers);
}

void type(QWidget* control, const QString& text)
{
    focus(control);
    for (const QChar character : text) {
        // The key code comes from the capital letter, as Qt's codes do: "a" gives 0x41, Qt::Key_A.
        // The event's text carries the character itself, so the case survives without Shift.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, control, key, QString(character), Qt::NoModifier);
    }
}

void retype(QWidget* control, const QString& text)
{
    // The selected text is replaced by the first character typed. An empty text types nothing,
    // hence the Delete key below.
    press(control, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(control, Qt::Key_Delete);
    type(control, text);
}

QModelIndex findItem(const QAbstractItemView* view, const QString& text)
{
    const QAbstractItemModel& model = *view->model();
    // The exact text is sought through the whole model before any beginning is tried, so "Суп"
    // finds the item "Суп" even when "Суп гороховый" stands above it. Both passes heed the case
    // and search column 0 only.
    for (const Qt::MatchFlag how : {Qt::MatchFixedString, Qt::MatchStartsWith}) {
        const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, text, 1,
                                                  how | Qt::MatchCaseSensitive | Qt::MatchRecursive);
        if (!found.isEmpty())
            return found.front();
    }
    throw std::logic_error(("no item " + text + " in " + view->objectName()).toStdString());
}

QStringList itemTexts(const QAbstractItemView* view, int column, const QModelIndex& parent)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(parent); ++row)
        texts << view->model()->index(row, column, parent).data().toString();
    return texts;
}

void clickItem(QAbstractItemView* view, const QModelIndex& item, Qt::KeyboardModifiers modifiers)
{
    const QPoint centre = centreOf(view, item);
    view->setFocus(Qt::MouseFocusReason);
    // The viewport, not the view, receives the mouse, and centreOf gives its point in viewport
    // coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, centre);
}

void clickItem(QAbstractItemView* view, const QString& text, Qt::KeyboardModifiers modifiers)
{
    clickItem(view, findItem(view, text), modifiers);
}

void doubleClickItem(QAbstractItemView* view, const QModelIndex& item)
{
    // Worked out before the first click, so that whatever this click changes does not move the
    // point of the double click.
    const QPoint centre = centreOf(view, item);
    clickItem(view, item);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
}

void doubleClickItem(QAbstractItemView* view, const QString& text)
{
    doubleClickItem(view, findItem(view, text));
}

void clickCell(QAbstractItemView* grid, int row, int column)
{
    clickItem(grid, grid->model()->index(row, column));
}

QWidget* openEditor(QAbstractItemView* grid, int row, int column)
{
    clickCell(grid, row, column);
    press(grid, Qt::Key_Return);
    // indexWidget() also gives the editor that a delegate has opened for the cell, and null when
    // there is none.
    return grid->indexWidget(grid->model()->index(row, column));
}

void editCell(QAbstractItemView* grid, int row, int column, const QString& text)
{
    QWidget* editor = openEditor(grid, row, column);
    require(editor, grid->objectName() + " refused the edit");
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // Checked first, because setCurrentIndex(-1) would quietly clear the choice instead of
        // failing.
        require(list->findText(text) >= 0, "no entry " + text + " in " + list->objectName());
        list->setCurrentIndex(list->findText(text));
    } else {
        retype(editor, text);
    }
    press(editor, Qt::Key_Return);
    // Deletes the closed editor, so that the next openEditor cannot meet it.
    settle();
}

QMenu* openPopup(QWidget* control)
{
    // An earlier popup left open would be returned below as if this control had opened it.
    if (QWidget* earlier = QApplication::activePopupWidget())
        earlier->close();
    focus(control);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, control->mapToGlobal(QPoint()));
    // Returns only once the handler is done, so the menu must be shown without blocking:
    // QMenu::exec() would hold the test here until the menu closed.
    QApplication::sendEvent(control, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* menuItem(const QMenu* menu, const QStringList& path)
{
    const auto plain = [](QString caption) { return caption.remove('&'); };
    // Also ends a path that goes too deep: an action without a submenu gives a null menu() to the
    // recursive call. The path itself must not be empty, since front() is taken below.
    require(menu, "no menu holds " + path.join(" > "));
    for (QAction* action : menu->actions()) {
        if (plain(action->text()) == plain(path.front()))
            return path.size() == 1 ? action : menuItem(action->menu(), path.mid(1));
    }
    throw std::logic_error("no menu item " + path.front().toStdString());
}

void pickFromPopup(QWidget* control, const QStringList& path)
{
    QMenu* menu = openPopup(control);
    require(menu, control->objectName() + " opened no popup");
    // Closed before the action runs, so that a window opened by the action does not meet an active
    // popup.
    menu->close();
    QAction* action = menuItem(menu, path);
    require(action->isEnabled(), path.join(" > ") + " is disabled");
    action->trigger();
}

} // namespace orimanta::test
