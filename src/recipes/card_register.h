#pragma once

#include "model/context.h"
#include "model/lines.h"

namespace orimanta {

/// A product line keeps its register code in 16 bits.
inline constexpr int maxRegisterCode = 32000;

namespace mMenu {

/// Adds a costing of the dish to the register. A name keeps its card number for good and counts its
/// costings. Beyond maxRegisterCode the row is still added, but the answer holds only those two
/// numbers and its register code is 0.
CardRegistration Register_Calc_Card(const Context& context, const QString& Dish);

} // namespace mMenu

} // namespace orimanta
