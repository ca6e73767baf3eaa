#pragma once

#include "model/composed_menu.h"
#include "model/context.h"

#include <optional>

namespace orimanta {

/// Which recipe of the current dish base goes into a menu, and on what terms.
struct DishOrder {
    QString Dish;
    QString RecipeTable;
    QString PortionYield; ///< one that sums to 0 means the recipe's own
    int MenuSlot = 1;     ///< the menu variant
    int IdReal = 0;       ///< the ID of the point of sale
    bool RegisterCard = true;
    double Margin = 0; ///< the dish markup in percent
};

namespace mMenu {

/// Costs the recipe and appends it, whole, to the variant. Gives the new dish's store index, or no
/// value when the menu stays as it was. It reports every failure itself and throws only ProgramExit.
std::optional<int> Add_Bludo_To_Menu(const Context& context, ComposedMenu& menu, const DishOrder& order);

} // namespace mMenu

} // namespace orimanta
