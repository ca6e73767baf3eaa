#pragma once

#include "widgets/grid.h"

// Stored layouts of grids. A stored value that makes no sense reads as absent.
namespace orimanta {

// The section is the name of the grid's window.
namespace mSGR {

/// Adds the column; a stored header, alignment, icon, width, visibility or fixed width prevails.
int Add_Grid_Column(Grid& grid, GridColumn column);
void Save_Column_Width(const Grid& grid, const QString& section, const QString& columnKey, int width);
void Save_Column_Order(const Grid& grid);
void Load_Column_Order(Grid& grid);
/// Sorts in ascending order. `column` counts from 1; 0 asks for the column sorted last, or the
/// first, and comes back as the column used.
void Sort_Grid_By_Column(Grid& grid, int& column);

/// After the columns are added: loads their order, and saves widths and order as they change.
void keepLayout(Grid& grid);

} // namespace mSGR

// The section is the caption of the grid's window.
namespace SGrid_Function {

void Save_Col_Order(const Grid& grid);

/// After the columns are added: gives column n, from 1, the width stored under prefix + n.
void loadWidths(Grid& grid, const QString& prefix);
/// The same, and saves each width as it changes.
void keepWidths(Grid& grid, const QString& prefix);
/// Gives column n the display position stored under "Col" + n + "Order".
void loadOrder(Grid& grid);

} // namespace SGrid_Function

} // namespace orimanta
