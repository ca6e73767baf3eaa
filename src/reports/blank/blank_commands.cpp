/*
 * Shows menu blanks in three ways that differ only in the BlankRequest they pass to showBlanks().
 * That function resolves the point of sale, lets a MenuBlank print the menu and shows the result.
 */
#include "reports/blank/blank_commands.h"

#include "recipes/points_of_sale.h"
#include "reports/blank/menu_blank.h"

namespace orimanta::reports {
namespace {

void showBlanks(const ReportContext& reports, const ComposedMenu& menu, QDate date,
                std::optional<int> pointId, BlankRequest request)
{
    // The lookup of the point stands inside as well, so that its errors are reported like those of
    // printing.
    runExport(reports.context, [&] {
        if (pointId) {
            // Leaves before a blank is opened, so a deleted point produces no workbook.
            if (!mReal::Get_Real_ID(reports.context, pointId))
                return;
            request.pointOfSale = mReal::Get_Real_Name(reports.context, *pointId);
        }
        MenuBlank blank(reports, request);
        blank.Preview_Menu(menu, date);
        blank.show();
    });
}

} // namespace

void Export_Menu_To_Excel(const ReportContext& reports, const ComposedMenu& menu, QDate date,
                          std::optional<int> pointId)
{
    showBlanks(reports, menu, date, pointId, {});
}

void Preview_Select_Menu(const ReportContext& reports, const ComposedMenu& menu, QDate date,
                         std::optional<int> pointId, const MenuSelection& selection)
{
    // Titles stay off here, as one variant needs no name to set it apart.
    showBlanks(reports, menu, date, pointId, {.variant = selection.selectedVariant()});
}

void Export_All_Menu_In_One_File(const ReportContext& reports, const ComposedMenu& menu, QDate date,
                                 std::optional<int> pointId)
{
    showBlanks(reports, menu, date, pointId, {.bInOneBlank = true, .bShowTitle = true});
}

} // namespace orimanta::reports
