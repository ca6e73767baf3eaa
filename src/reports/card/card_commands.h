#pragma once

#include "model/composed_menu.h"
#include "reports/menu_selection.h"
#include "reports/report_context.h"

/// The commands that make costing cards. Each reports its own failures and throws no Error.
namespace orimanta::reports {

/// Shows the card of the selected dish, or one for each dish of the selected variant.
void Calc_Prev(const ReportContext& reports, const ComposedMenu& menu, QDate date,
               const MenuSelection& selection);

/// Shows the cards of every dish: a workbook each, or a workbook for each variant.
void Calc_Prev_All(const ReportContext& reports, const ComposedMenu& menu, QDate date, bool bInOneBook);

/// Asks for a folder, saves the card of every dish there and opens the folder.
void CalcAllInFolder(const ReportContext& reports, const ComposedMenu& menu, QDate date);

} // namespace orimanta::reports
