#pragma once

#include "model/composed_menu.h"
#include "reports/blank/blank_options.h"
#include "reports/problems.h"
#include "reports/report_context.h"
#include "sheet/sheet.h"

namespace orimanta::reports {

/// Writes one sheet made from the blank's template, from the top down.
class BlankSheet {
public:
    BlankSheet(const ReportContext& reports, sheet::Sheet& sheet, Problems& problems);

    void writePointOfSale(const QString& name);
    /// The date goes into the heading and, on request, into the list.
    void beginDay(QDate date, bool dateLine);
    void writeVariant(const ComposedMenu& menu, int variant, bool title);
    void endDay();
    /// The frames and the sign, once nothing more will be added.
    void finish();

private:
    struct Sums {
        double price = 0;
        double energy = 0;
        bool allPriced = true; ///< a total that lacks a dish is not shown
    };

    void writeDish(const ComposedMenu& menu, const MenuLine& dish, const QString& number, Sums& sums);
    void writeCompositionColumns(const QString& composition, Sums& sums);
    void writeNotes(const MenuLine& dish, const ProductLines& lines);
    void writeTotals(const Sums& sums);
    /// Into the name column of the current row, which it leaves. Gives the cell.
    sheet::Cell writeLine(const QString& text);
    QString priceText(double price) const;

    const Context& context_;
    const MenuBlankLayout& layout_;
    BlankOptions options_;
    sheet::Sheet& sheet_;
    Problems& problems_;
    int row_;        ///< the next free row
    int dayRow_ = 0; ///< the first row of the current day
};

/// The ingredients of a dish as a guest reads them: "свекла, капуста, сметана."
QString ShowProdsList(const ProductLines& lines);

} // namespace orimanta::reports
