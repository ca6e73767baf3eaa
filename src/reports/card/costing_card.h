#pragma once

#include "reports/card/card_layout.h"
#include "reports/dish_costing.h"
#include "sheet/sheet.h"

namespace orimanta::reports {

/// Fills costing cards. The layout is read once, for all the cards of an export.
class CostingCard {
public:
    CostingCard(const Context& context, Problems& problems);

    /// Fills a sheet made from the card's template. The dish has at least one product line; datDate, the
    /// date of the menu, stands on the card of a dish that the register has not dated. False when the
    /// card is left without a price.
    bool Preview_Calc(sheet::Sheet& sheet, const ProductLines& lines, QDate datDate, double dDopNac,
                      const QString& sNumRaskl) const;

private:
    void writeHeading(sheet::Sheet& sheet, const MenuProdLine& line, const QString& sNumRaskl) const;
    void writeDates(sheet::Sheet& sheet, const CardRegistration& card, QDate menuDate) const;
    // Each of these starts on the given row and gives the row after its last.
    int writeProducts(sheet::Sheet& sheet, int firstRow, const DishCosting& costing) const;
    int writeTotals(sheet::Sheet& sheet, int firstRow, const DishCosting& costing) const;
    void writeSignatures(sheet::Sheet& sheet, int firstRow) const;

    const Context& context_;
    Problems& problems_;
    CardLayout layout_;
    double gramsPerUnit_;
    double startingCost_;
};

} // namespace orimanta::reports
