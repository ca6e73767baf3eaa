#pragma once

#include <QIcon>

namespace orimanta {

QIcon programIcon();

/// Positions in the list of tree icons.
enum class TreeIcon { none = 0, collection = 22, dish = 23, product = 24, base = 27, group = 28 };
/// An empty icon for a position without a picture.
QIcon imlMainV(TreeIcon position);

/// Pictures for buttons.
enum class CommandIcon { up, down };
QIcon imlMain(CommandIcon picture);

} // namespace orimanta
