#pragma once

#include "model/composed_menu.h"

namespace orimanta {

/// Scales a dish to a portion of that many grams: the weights and costs of its lines, every copy of
/// its yield text and the figures of its composition text. Throws when its present yield is 0.
void changeYield(ComposedMenu& menu, int storeIndex, double grams);

} // namespace orimanta
