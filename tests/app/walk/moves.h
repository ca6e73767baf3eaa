#pragma once

#include "hands.h"

namespace orimanta::test {

/// A child window and the item of the main menu that opens it.
struct Place {
    QString window;
    QString menuItem;
};

/// One kind of thing that the user does.
struct Move {
    QString name;
    int weight;
    Place place; ///< is opened first; none for the main window
    std::function<void(Hands&)> make;
    /// None for a move without an outcome of its own.
    std::function<QString(const Stage&)> witness = {};
};

std::vector<Move> allMoves();

} // namespace orimanta::test
