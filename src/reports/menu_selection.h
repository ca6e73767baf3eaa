#pragma once

#include "model/composed_menu.h"

#include <vector>

namespace orimanta::reports {

/// In place of a variant number.
inline constexpr int allVariants = -1;

/// The one variant, or for allVariants each of them in order.
std::vector<int> variantNumbers(const ComposedMenu& menu, int variant);

/// The node that is selected in the menu tree.
struct MenuSelection {
    enum class Kind { nothing, variant, group, dish, product };

    Kind kind = Kind::nothing;
    int variant = 0;    ///< of a variant root, a group or a dish
    int storeIndex = 0; ///< of a dish

    /// What "the selected menu" means: any node that names no variant stands for all of them.
    int selectedVariant() const
    {
        return kind == Kind::nothing || kind == Kind::product ? allVariants : variant;
    }
};

} // namespace orimanta::reports
