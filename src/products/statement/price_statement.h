#pragma once

#include "model/context.h"
#include "sheet/office.h"

namespace orimanta::mProds {

/// Shows a new workbook with every supplier's price and, as live formulas, that price with its own
/// markup and with the product's markup at each point of sale. Reports its own failures.
void Show_All_Prod_White_Price(const Context& context, sheet::Office& office);

} // namespace orimanta::mProds
