#pragma once

#include "settings/settings.h"

#include <functional>
#include <optional>

namespace orimanta {

/// A stored size, position or code. No value when it is absent, no number or beyond any screen.
std::optional<int> storedLayoutNumber(const Settings& settings, const QString& section, const QString& key);

/// A layout that cannot be saved is not worth a box at every drag of the mouse.
void saveLayoutQuietly(const std::function<void()>& save);

} // namespace orimanta
