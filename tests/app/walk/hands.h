#pragma once

#include "stage.h"

#include <QAbstractItemView>

namespace orimanta::test {

/// The enabled commands of a menu or a menu bar and of its submenus.
QList<QAction*> enabledItems(const QWidget& menu);

/// Works the controls of one window, which are given by name, at random places and with random texts.
/// What cannot be done just now (a disabled control, an empty list) is left out.
class Hands {
public:
    Hands(Stage& stage, QWidget& window) : stage(stage), dice(stage.dice), window(window) {}

    void click(const QString& name);
    void press(const QString& name, Qt::Key key);
    /// The focus stays in the box.
    void type(const QString& name, const QString& text);
    /// Opens the drop-down list and chooses any entry.
    void chooseEntry(const QString& name);
    void showTab(const QString& name, int tab);

    /// Clicks any item at that depth of a tree, or any line of a list.
    void clickItem(const QString& name, int depth = 0, Qt::KeyboardModifiers modifiers = {});
    void doubleClickItem(const QString& name, int depth = 0);
    /// Enters a value into any cell, and now and then leaves the editor open.
    void editCell(const QString& name);

    /// Picks from the control's popup by captions; without them, any item. "" is the window itself.
    void pick(const QString& name, const QStringList& path = {});

    /// A few keys, wherever the focus is.
    void pressAnyKeys();
    /// Any control of the window that is of this class.
    void clickAny(const char* className);
    void typeIntoAny();

    Stage& stage;
    Dice& dice;
    QWidget& window;

private:
    QWidget* usable(const QString& name) const;
    QWidget* anyUsable(const QList<const char*>& classNames) const;
    QModelIndex anyItem(const QAbstractItemView* view, int depth) const;
    void typeInto(QWidget* box, const QString& text);
};

} // namespace orimanta::test
