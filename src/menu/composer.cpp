/*
 * Keeps the composer's controls in line with its menu. A change goes through showMenu, which sets
 * the lock on the point of sale, marks the portions list stale and generates the tree; replaceMenu
 * builds on it. In the other direction, lookUp checks a tree node against the menu.
 */
#include "menu/composer.h"

#include <algorithm>

namespace orimanta {

Composer::Composer(ChildWindow& owner, ComposedMenu& composed)
    : window(owner), context(owner.context()), menu(composed), ui(owner, composed)
{
}

void Composer::Button() const
{
    ui.cboReal->setEnabled(!menu.hasDishes());
}

void Composer::showMenu() const
{
    Button();
    // Just marked here; showCurrentTab asks for the list when its tab comes up.
    ui.lProds->markStale();
    ui.trvMenu->Generate_Tree_Menu();
}

void Composer::replaceMenu(ComposedMenu other) const
{
    menu = std::move(other);
    showMenu();
    ui.trvMenu->selectFirst();
    ui.lProds->Prods_Show();
}

Composer::Lookup Composer::lookUp(const TreeNode* dish) const
{
    const int variant = MenuTree::variantOf(dish);
    // Variants count from 1. The range is checked before the variant's dishes are asked for.
    if (variant < 1 || variant > menu.variantCount())
        return Lookup::noVariant;
    const int storeIndex = MenuTree::storeIndexOf(dish);
    const bool held = std::ranges::any_of(
        menu.dishes(variant), [storeIndex](const MenuLine& line) { return line.storeIndex() == storeIndex; });
    return held ? Lookup::found : Lookup::noDish;
}

void Composer::showCurrentTab() const
{
    const bool portions = ui.tsMenu->currentWidget() == ui.lProds->parentWidget();
    // The label's access key follows the visible page, since it would otherwise point at a hidden
    // control.
    ui.lblMenu->setBuddy(portions ? static_cast<QWidget*>(ui.lProds) : ui.trvMenu);
    if (portions) {
        ui.lProds->Prods_Show();
        ui.lProds->setFocus();
    }
}

} // namespace orimanta
