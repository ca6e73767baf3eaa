#pragma once

#include "util/regional.h"

namespace orimanta {

/// Takes an amount of a recipe from the recipe's own yield to the requested one.
struct Scale {
    double requested = 1;
    double base = 1;

    /// Throws when the base yield is 0.
    double operator()(double amount) const { return divide(amount * requested, base); }
};

} // namespace orimanta
