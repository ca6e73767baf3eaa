/*
 * Small helpers that turn amounts, typed text and reference records into what grid cells take, and
 * back.
 */
#include "products/card/cells.h"

#include "util/regional.h"

namespace orimanta::cells {

GridColumn amountColumn(const QString& key, const QString& header)
{
    return {.key = key, .header = header, .align = Align::right, .decimals = 2};
}

// An absent amount writes nothing, so a figure already in the cell would stay.
void showAmount(Grid& grid, int row, int column, std::optional<double> amount)
{
    if (amount)
        grid.setNumber(row, column, *amount);
}

// Zero passes: "0" gives 0, while "-1" gives no value.
std::optional<double> parseUnsigned(const QString& text)
{
    const std::optional<double> number = parseNumber(text);
    return number && *number >= 0 ? number : std::nullopt;
}

std::vector<CellValue> listEntries(const std::vector<Choice>& choices)
{
    std::vector<CellValue> entries;
    entries.reserve(choices.size());
    for (const Choice& choice : choices)
        entries.push_back({choice.name, choice.id});
    return entries;
}

} // namespace orimanta::cells
