#pragma once

#include "model/composed_menu.h"
#include "reports/menu_selection.h"
#include "reports/report_context.h"

/// The commands of the products statement. Each reports its own failures and throws no Error.
/// A dish that is counted and has no portion count gets "0" in the menu.
namespace orimanta::reports {

/// Shows the statement of one variant, or of all of them together.
void CalcVedProd(const ReportContext& reports, ComposedMenu& menu, QDate date, int lNumMenu = allVariants);

/// Shows the statement of the selected variant, or one for each variant.
void Preview_Select_Menu_Prods(const ReportContext& reports, ComposedMenu& menu, QDate date,
                               const MenuSelection& selection);

/// "Сохранить в учете": asks for a note and records the whole menu's statement as a stock write-off.
void writeOffMenu(const Context& context, ComposedMenu& menu, QDate date);

} // namespace orimanta::reports
