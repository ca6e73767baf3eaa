#pragma once

#include "model/composed_menu.h"

namespace orimanta {

/// A row of the portions list: a dish, or the heading of a variant.
struct PortionRow {
    int variant;
    int position; ///< 0 in a heading
    QString name;
    QString portions;

    bool isHeading() const { return position == 0; }
};

/// Every variant that has dishes, each followed by them.
std::vector<PortionRow> portionRows(const ComposedMenu& menu);

/// Sets the portion count of the row's dish, or of every dish under a heading. A text that is no
/// number counts as one portion.
void setPortions(ComposedMenu& menu, const PortionRow& row, const QString& typed);

} // namespace orimanta
