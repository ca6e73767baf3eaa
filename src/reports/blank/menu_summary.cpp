/*
 * Takes saved menus from the costing base to one printed blank. listSavedMenus() gives the rows in
 * display order, summaryBlocks() turns chosen row numbers of that same list into blocks, and
 * showSummary() has the composer load each block and passes the menu to MenuBlank. Dates travel as
 * stored text until a block is made.
 */
#include "reports/blank/menu_summary.h"

#include "reports/blank/menu_blank.h"
#include "util/option_values.h"
#include "util/regional.h"

#include <map>

namespace orimanta::reports {
namespace {

/// A saved day is found by the text of its date, so any other spelling names no day: the date is null.
QDate dayOf(const QString& storedDate)
{
    const std::optional<QDateTime> moment = parseDate(storedDate);
    // The date is written back and compared: where dateText() gives 05.03.2024, a stored 5.3.2024
    // is refused even if it parses.
    return moment && dateText(moment->date()) == storedDate ? moment->date() : QDate();
}

} // namespace

std::vector<SavedMenu> listSavedMenus(const Context& context, int pointOfSale)
{
    // Grouping reduces the rows of a variant to one, placed by its earliest row, which gives the
    // saving order.
    const QString query = "SELECT [Date], NameMenu FROM " + db::quoted(context.config.sTbMenu) +
                          " WHERE ID_Real = ? AND [Date] IS NOT NULL"
                          " GROUP BY [Date], NameMenu ORDER BY MIN(rowid)";
    // Sorted by day. Unreadable dates share the null date, which sorts before valid ones, so they
    // are still listed.
    std::map<QDate, std::vector<SavedMenu>> days;
    for (const db::RecordSet& row : context.costingBase().Open_Query(query, {pointOfSale})) {
        const QString date = row.Get_Field("Date").text();
        days[dayOf(date)].push_back({date, row.Get_Field("NameMenu").text()});
    }

    std::vector<SavedMenu> list;
    const auto append = [&](const auto& day) { std::ranges::copy(day.second, std::back_inserter(list)); };
    // Only the days change direction; the variants within a day keep their order.
    if (isNonZero(context.settings, option::bSorDateMenu))
        std::for_each(days.begin(), days.end(), append);
    else
        std::for_each(days.rbegin(), days.rend(), append);
    return list;
}

std::vector<SummaryBlock> summaryBlocks(const std::vector<SavedMenu>& list, std::vector<int> chosenRows)
{
    // Runs are found by comparing neighbours, so the order of choosing must not matter.
    std::ranges::sort(chosenRows);
    std::vector<SummaryBlock> blocks;
    int nextRow = 0;
    for (const int row : chosenRows) {
        // Rows count from 0, and at() throws for one outside the list.
        const SavedMenu& saved = list.at(static_cast<std::size_t>(row));
        const QDate date = dayOf(saved.date);
        if (!date.isValid())
            throw Error(ErrorCode::typeMismatch, "Неверная дата меню: " + saved.date);
        // Rows 0, 1 and 3 of one date give two blocks: after row 1 nextRow is 2, so 3 starts anew.
        if (blocks.empty() || row != nextRow || date != blocks.back().date)
            blocks.push_back({date, {}});
        blocks.back().variants << saved.variant;
        nextRow = row + 1;
    }
    return blocks;
}

void showSummary(const ReportContext& reports, SummaryComposer& composer, const PointOfSale& point,
                 const std::vector<SummaryBlock>& blocks)
{
    // Asked before the point changes, because selecting another one may already drop dishes.
    if (!composer.mayDropMenu())
        return;
    if (!composer.selectPoint(point)) {
        reports.context.prompts.message("Изменены точки реализации!", Icon::critical);
        return;
    }
    runExport(reports.context, [&] {
        MenuBlank blank(reports, {.bInOneBlank = true, .bShowTitle = true, .bShowDateInList = true});
        // Each load replaces the composer's menu, so a block is printed before the next is loaded.
        // If one fails, show() is not reached.
        for (const SummaryBlock& block : blocks)
            blank.Preview_Menu(composer.showSavedMenu(block.date, point.ID, block.variants), block.date);
        blank.show();
    });
}

} // namespace orimanta::reports
