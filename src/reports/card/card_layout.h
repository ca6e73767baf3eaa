#pragma once

#include "reports/problems.h"
#include "sheet/address.h"

#include <optional>

namespace orimanta::reports {

/// Where the costing card keeps what. A cell whose address is bad has no value and is not written.
struct CardLayout {
    using Place = std::optional<sheet::Cell>;

    Place sNameOrg, sNamePOP;
    Place sTitleCard, sNumCard, sNumCalc;
    Place sNameCard, sRask;
    Place sDay, sMonth, sYear, sDateStamp;

    int lFSTr = 0; ///< the row above the first product
    int lNum = 0, lName = 0, lNorm = 0, lPrice = 0, lSumm = 0;
    std::optional<int> lNetto; ///< no value when net weights are not shown
};

/// Every bad setting is a problem; a bad row or column keeps its default.
CardLayout readCardLayout(const Settings& settings, Problems& problems);

/// The cost that every card starts its total from.
int readStartingCost(const Settings& settings, Problems& problems);

} // namespace orimanta::reports
