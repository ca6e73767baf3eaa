#include "menu/composer.h"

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

void Composer::showCurrentTab() const
{
    const bool portions = ui.tsMenu->currentWidget() == ui.lProds->parentWidget();
    ui.lblMenu->setBuddy(portions ? static_cast<QWidget*>(ui.lProds) : ui.trvMenu);
    if (portions) {
        ui.lProds->Prods_Show();
        ui.lProds->setFocus();
    }
}

} // namespace orimanta
