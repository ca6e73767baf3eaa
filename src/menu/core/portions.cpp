/*
 * Lists the menu's dishes under their variants with their portion counts, and writes a typed count
 * back through the row's variant and position.
 */
#include "menu/core/portions.h"

#include "util/regional.h"

namespace orimanta {

std::vector<PortionRow> portionRows(const ComposedMenu& menu)
{
    std::vector<PortionRow> rows;
    for (int variant = 1; variant <= menu.variantCount(); ++variant) {
        if (!menu.dishes(variant).empty())
            rows.push_back({variant, 0, menu.variantName(variant), {}});
        int position = 0;
        for (const MenuLine& dish : menu.dishes(variant))
            rows.push_back({variant, ++position, dish.FullName, dish.portionsText()});
    }
    return rows;
}

void setPortions(ComposedMenu& menu, const PortionRow& row, const QString& typed)
{
    const QString count = numberText(parseNumber(typed).value_or(1));
    // A heading covers positions 1 to the number of dishes, a dish row just its own: position 3
    // runs from 3 to 3.
    const int first = row.isHeading() ? 1 : row.position;
    const int last = row.isHeading() ? menu.dishes(row.variant).Count() : row.position;
    for (int position = first; position <= last; ++position)
        menu.dish(row.variant, position).setPortionsText(count);
}

} // namespace orimanta
