#pragma once

#include "model/choice.h"
#include "model/context.h"

#include <optional>
#include <vector>

namespace orimanta::Един_Измерения {

/// Every unit under its abbreviation, in table order.
std::vector<Choice> listUnits(const Context& context);

/// Units per gram, 0.001 for a kilogram. No value unless exactly one unit has the ID; a unit without
/// a factor throws.
std::optional<double> findKoef(const Context& context, int Id);
/// The same, with 1 for a unit that is not found.
double Get_Koef(const Context& context, int Id);

} // namespace orimanta::Един_Измерения
