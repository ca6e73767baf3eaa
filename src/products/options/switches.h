#pragma once

#include "settings/settings.h"

#include <optional>

// The options that a check box turns on and off.
namespace orimanta::switches {

/// No value for a stored text that says neither on nor off.
std::optional<bool> read(const Settings& settings, const Option& option);

/// At most one composition mode is on: turning one on turns the others off in the same write.
/// Gives the warning for the user when that has happened, or else "".
[[nodiscard]] QString write(Settings& settings, const Option& option, bool on);

/// Puts right what a settings file edited by hand may hold: several composition modes, of which the
/// fullest stays, and a misspelt product-base mode or VAT switch. Gives a warning likewise.
[[nodiscard]] QString normalise(Settings& settings);

} // namespace orimanta::switches
