/*
 * Carries the decoded settings of the blank from readBlankOptions() to BlankSheet.
 */
#pragma once

#include "settings/settings.h"

namespace orimanta::reports {

/// What the menu blank shows, and how.
struct BlankOptions {
    // Headings
    QString pointCell;
    bool weekDay{}, mergedDate{};
    bool hiddenTitle{}, boldTitle{}, groupLines{};

    // Dishes
    bool emptyRowBeforeDish{}, dishNumbers{}, summedYield{};
    // The composition columns start right after the price, while the composition and products
    // lines go below the dish's name.
    bool energyColumn{}, compositionColumns{}, compositionLine{}, productsLine{};

    // Prices
    bool roublesAndKopecks{}, dashInPrice{};
    QString pricePattern, priceSuffix;

    // Totals
    bool priceTotal{}, energyTotal{}, underlinedTotal{}, emptyRowAfterTotal{};
    QString totalLabel;

    bool dayOutline{}, columnFrames{};
    // Printed under the list by finish(); when empty, no line is written.
    QString sign;
};

BlankOptions readBlankOptions(const Settings& settings);

} // namespace orimanta::reports
