#pragma once

#include "model/choice.h"
#include "widgets/grid.h"

// What the three grids of the product card have in common.
namespace orimanta::cells {

/// A column of prices or percentages.
GridColumn amountColumn(const QString& key, const QString& header);
/// An absent amount leaves the cell empty.
void showAmount(Grid& grid, int row, int column, std::optional<double> amount);
/// No value for a text that is no number, or a negative one, which can be pasted though not typed.
std::optional<double> parseUnsigned(const QString& text);

std::vector<CellValue> listEntries(const std::vector<Choice>& choices);

} // namespace orimanta::cells
