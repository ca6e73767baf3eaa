/*
 * Starts the program twice, on the small and on the large data, and hands compare a step to the
 * next product card in each.
 */
#include "sheet/libre_office.h"
#include "workplace.h"
#include "works.h"

namespace orimanta::bench {

void showNextProduct(benchmark::State& state, const Stage& stage)
{
    Workplace small(stage.data.small(), stage.office), large(stage.data.large(), stage.office);
    const ProductCard smallCard(small), largeCard(large);
    compare(state, {{"small", [&] { return smallCard.showNext(); }},
                    {"large", [&] { return largeCard.showNext(); }}});
}

} // namespace orimanta::bench
