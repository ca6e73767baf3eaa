#include "comparison.h"

#include <algorithm>
#include <map>

namespace orimanta::bench {

namespace {

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

} // namespace

void compare(benchmark::State& state, std::vector<Side> sides)
{
    std::map<std::string, std::vector<double>> measurements;
    while (state.KeepRunning()) {
        for (const Side& side : sides)
            measurements[side.name].push_back(side.measure());
        // No side always has the advantage, or the burden, of going first.
        std::ranges::reverse(sides);
    }
    for (const auto& [name, values] : measurements)
        state.counters[name] = median(values);
}

} // namespace orimanta::bench
