/*
 * Rescales a stored dish in two steps: the product lines are worked out on a copy, and the menu is
 * written once their figures have passed the overflow check.
 */
#include "menu/core/yield_change.h"

#include "composition/composition_text.h"
#include "util/regional.h"
#include "util/yields.h"

namespace orimanta {

void changeYield(ComposedMenu& menu, int storeIndex, double grams)
{
    MenuLine& dish = menu.dishAt(storeIndex);
    const double oldGrams = Base_Func_KV::Sum_Out(dish.out);
    const QString yield = numberText(grams);

    // On a copy, so that an overflow leaves the dish as it was.
    ProductLines lines = menu.productLines(storeIndex);
    // Dividing first gives the amount per gram: 120 in a dish of 200 g becomes 120 / 200 * 300 =
    // 180 at 300 g.
    const auto scaled = [&](double amount) { return withoutOverflow(amount / oldGrams * grams); };
    for (MenuProdLine& line : lines) {
        line.Brutto = scaled(line.Brutto);
        line.Netto = scaled(line.Netto);
        line.setCost(scaled(line.cost()));
        line.out = yield;
    }

    const auto costed =
        dish.costedComposition.value_or(MenuLine::Composition{dish.compositionText(), oldGrams});
    // Scaled from the costed text and not from the last scaled one, so roundings do not add up.
    // After 200 to 300 to 150 g the factor is 150 / 200 = 0.75.
    dish.setCompositionText(scaledCompositionText(costed.text, divide(grams, costed.grams)));
    dish.costedComposition = costed;
    dish.out = yield;
    menu.productLines(storeIndex) = std::move(lines);
}

} // namespace orimanta
