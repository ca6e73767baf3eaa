#pragma once

#include "settings/options.h"

namespace orimanta {

/// The option reads as the whole number 1. A text that is no number is off.
bool isOn(const Settings& settings, const Option& option);
/// The option reads as any number but 0.
bool isNonZero(const Settings& settings, const Option& option);
/// For the options behind prices and nutrition, which must not be off unnoticed: a text that is no
/// number throws, naming the key.
int wholeValue(const Settings& settings, const Option& option);

namespace Function {

/// The global markup in percent. Throws when the stored text is no number.
double Get_Global_Nac(const Settings& settings);

} // namespace Function

} // namespace orimanta
