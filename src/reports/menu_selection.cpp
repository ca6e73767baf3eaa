/*
 * Expands a choice of variant into numbers: 2 gives {2}, and allVariants gives {1, 2, 3} for three
 * variants.
 */
#include "reports/menu_selection.h"

#include <numeric>

namespace orimanta::reports {

std::vector<int> variantNumbers(const ComposedMenu& menu, int variant)
{
    if (variant != allVariants)
        return {variant};
    std::vector<int> numbers(menu.variantCount());
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

} // namespace orimanta::reports
