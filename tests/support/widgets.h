#pragma once

#include <QAbstractItemView>
#include <QMenu>
#include <QStringList>

#include <stdexcept>

// Works real widgets as a user does. What a user could not do (a missing control or item, a
// disabled button) throws, which fails the test with that text.
namespace orimanta::test {

template <class Control = QWidget>
Control* control(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        throw std::logic_error("no control named " + name.toStdString());
    return found;
}

/// Shows a top-level window and waits until it is active, so that the focus works.
void showActive(QWidget& window);
/// Delivers what is pending, and deletes closed windows and editors.
void settle();

void click(QWidget* control);
void click(const QWidget& window, const QString& name);
/// Gives the control the focus and presses the key.
void press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Gives the control the focus and types, a key per character, Cyrillic included.
void type(QWidget* control, const QString& text);
/// Types over the whole text of a box.
void retype(QWidget* control, const QString& text);

/// The first item of a list or tree, at any depth, whose text starts so; an equal text comes first.
QModelIndex findItem(const QAbstractItemView* view, const QString& text);
/// The texts of a list, of a grid's column or of a node's children.
QStringList itemTexts(const QAbstractItemView* view, int column = 0, const QModelIndex& parent = {});
void clickItem(QAbstractItemView* view, const QModelIndex& item, Qt::KeyboardModifiers modifiers = {});
void clickItem(QAbstractItemView* view, const QString& text, Qt::KeyboardModifiers modifiers = {});
void doubleClickItem(QAbstractItemView* view, const QModelIndex& item);
void doubleClickItem(QAbstractItemView* view, const QString& text);

/// Rows and columns count from 0.
void clickCell(QAbstractItemView* grid, int row, int column);
/// Selects the cell and presses Enter. The editor, or null when the edit is refused.
QWidget* openEditor(QAbstractItemView* grid, int row, int column);
/// Types the text into the cell's editor, or chooses it in its drop-down list, and presses Enter.
void editCell(QAbstractItemView* grid, int row, int column, const QString& text);

/// Asks for the control's popup as the menu key does. Null when none opens.
QMenu* openPopup(QWidget* control);
/// The item at the end of a path of captions, which are compared without their "&".
QAction* menuItem(const QMenu* menu, const QStringList& path);
/// Opens the control's popup and picks an item: pickFromPopup(tree, {"Экспорт меню", "Excel"}).
void pickFromPopup(QWidget* control, const QStringList& path);

} // namespace orimanta::test
