/*
 * Gathers the composer's widgets in one object, whose public pointers the window reaches directly.
 * The constructor takes the window that owns the widgets and the composed menu, which among the
 * private helpers only makeMenuTabs receives.
 */
#pragma once

#include "menu/dish_base_tree.h"
#include "menu/menu_tree.h"
#include "menu/portions_list.h"
#include "widgets/child_window.h"
#include "widgets/point_combo.h"
#include "widgets/text_box.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace orimanta {

/// The controls of the menu composer, made and laid out in its window, which owns them.
class ComposerControls {
public:
    ComposerControls(ChildWindow& window, ComposedMenu& menu);

    // None of these pointers has an initialiser, so the constructor has to set each one before
    // anything reads it.
    QDateEdit* dtpDate;
    PointCombo* cboReal;
    QPushButton* cmdReadMenu;
    QComboBox* cboMenu;
    QPushButton* cBaseCalc;

    DishBaseTree* trvBl;
    QLabel* LblBuff;
    TextBox* txtOut;
    TextBox* tMarg;

    QPushButton* cmdAdd;
    QPushButton* cmdDel;

    QLabel* lblMenu;
    QTabWidget* tsMenu;
    MenuTree* trvMenu;
    QPushButton* cUp;
    QPushButton* cDown;
    PortionsList* lProds;

private:
    QLayout* makeTopRow(ChildWindow& window);
    QLayout* makeYieldRow(ChildWindow& window);
    QLayout* makeTransferButtons(ChildWindow& window);
    void makeMenuTabs(ChildWindow& window, ComposedMenu& menu);
    void setTabOrder();
};

} // namespace orimanta
