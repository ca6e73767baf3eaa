#pragma once

#include "model/context.h"
#include "model/lines.h"

namespace orimanta {

/// For a seasonal product, works the gross weight back from the net weight by this month's retention,
/// and rescales the cost with it. Other products, and those that the product base lacks, stay as they
/// are. So does the line when this throws.
void applySeasonalLosses(const Context& context, MenuProdLine& line);

} // namespace orimanta
