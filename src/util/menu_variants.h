#pragma once

#include "settings/settings.h"

#include <QStringList>

namespace orimanta {

namespace Start_UP {

inline constexpr int maxMenuVariants = 100;

/// The menu-variant names, never none: the three default ones are stored when "Menu1" is empty.
QStringList Load_Menu_Variants(Settings& settings);

} // namespace Start_UP

/// Replaces the stored names, in one write and without gaps. At most maxMenuVariants are stored.
void saveMenuVariants(Settings& settings, const QStringList& names);

} // namespace orimanta
