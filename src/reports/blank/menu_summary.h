#pragma once

#include "model/composed_menu.h"
#include "recipes/points_of_sale.h"
#include "reports/report_context.h"

#include <vector>

namespace orimanta {

/// What the summary of menus needs of the composer, through which it reads the saved days.
class SummaryComposer {
public:
    virtual ~SummaryComposer() = default;

    /// Asks before dishes are dropped; true at once when there are none.
    virtual bool mayDropMenu() = 0;
    /// Chooses the point of sale, dropping dishes that were priced for another. False, with nothing
    /// changed, when the composer's list does not show that point under that name.
    virtual bool selectPoint(const PointOfSale& point) = 0;
    /// Replaces the menu by these saved variants, takes their date and gives the new menu. A failure
    /// throws and changes nothing.
    virtual const ComposedMenu& showSavedMenu(QDate date, int pointOfSale, const QStringList& variants) = 0;
};

namespace reports {

/// One saved variant of one day.
struct SavedMenu {
    QString date; ///< as it is stored
    QString variant;
};

/// Newest first, or by the setting oldest first; the variants of a day in saving order.
std::vector<SavedMenu> listSavedMenus(const Context& context, int pointOfSale);

/// The variants that are printed under one date line.
struct SummaryBlock {
    QDate date;
    QStringList variants;
};

/// A block for each run of adjacent chosen rows of one date. Throws for a stored date that names no day.
std::vector<SummaryBlock> summaryBlocks(const std::vector<SavedMenu>& list, std::vector<int> chosenRows);

/// Shows the blocks in one blank; the composer is left with the last. Reports its own failures.
void showSummary(const ReportContext& reports, SummaryComposer& composer, const PointOfSale& point,
                 const std::vector<SummaryBlock>& blocks);

} // namespace reports

} // namespace orimanta
