#pragma once

#include "model/composed_menu.h"
#include "reports/menu_selection.h"
#include "reports/report_context.h"

#include <optional>

/// The commands that show menu blanks. Each reports its own failures and throws no Error.
/// pointId is the ID of the chosen point of sale; without one the blank names none, and one that has been
/// deleted stops the command.
namespace orimanta::reports {

/// A blank for each variant that has dishes.
void Export_Menu_To_Excel(const ReportContext& reports, const ComposedMenu& menu, QDate date,
                          std::optional<int> pointId);

/// The blank of the selected variant.
void Preview_Select_Menu(const ReportContext& reports, const ComposedMenu& menu, QDate date,
                         std::optional<int> pointId, const MenuSelection& selection);

/// One blank with all the variants, each under its name.
void Export_All_Menu_In_One_File(const ReportContext& reports, const ComposedMenu& menu, QDate date,
                                 std::optional<int> pointId);

} // namespace orimanta::reports
