#pragma once

#include "model/cls_prods.h"
#include "recipes/scale.h"

namespace orimanta {

/// Sets the composition values of a row from its decoded list. An empty element changes nothing.
/// Lists of 10 to 13, 15 to 25 and 98 or more elements exist; any other length but 0 throws.
void readCompositionList(QStringView list, const Scale& scale, clsProds& row);

} // namespace orimanta
