#pragma once

#include "model/composed_menu.h"
#include "model/context.h"

namespace orimanta {

/// What the menu tree shows: variants, their dishes grouped by collection, and the product lines.
struct MenuOutline {
    struct Node {
        QString key;
        QString parentKey; ///< empty for a variant
        QString text;
    };

    /// Parents come before their children, and dishes in the order of their variant.
    std::vector<Node> nodes;
    /// The names of the dishes that have no product lines.
    QStringList emptyDishes;
    /// The first thing that could not be worked out. A figure lost that way shows as "?".
    std::optional<Error> failure;
};

MenuOutline outlineOf(const Context& context, const ComposedMenu& menu);

} // namespace orimanta
