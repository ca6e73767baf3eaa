/*
 * Saves and restores the order and widths of grid columns through the settings of the window that
 * owns the grid. mSGR builds its keys for these from column keys and files them under the window's
 * object name; SGrid_Function numbers the columns and files them under the caption. Both hand a
 * function from column index to settings key to the shared saveOrder and restoreOrder. Columns
 * must exist before their order or numbered widths are loaded, and the two keep functions load
 * first and listen for changes afterwards.
 */
#include "widgets/grid_layout.h"

#include "util/regional.h"
#include "widgets/stored_layout.h"

namespace orimanta {

namespace {

using KeyOfColumn = std::function<QString(int column)>;

Settings& settingsOf(const Grid& grid)
{
    return grid.owner().context().settings;
}

QString nameSection(const Grid& grid)
{
    return grid.owner().objectName();
}

// The title is read at each call, so a window whose title changes uses another section from then
// on.
QString captionSection(const Grid& grid)
{
    return grid.owner().windowTitle();
}

// Grid "g", column key "Name" and property "Width" give "g@Name@Width", so grids of one window
// with different names can reuse a column key.
QString layoutKey(const Grid& grid, const QString& columnKey, const QString& property)
{
    return grid.objectName() + '@' + columnKey + '@' + property;
}

// The returned function refers to the grid and may be called only while the grid exists.
KeyOfColumn orderKeys(const Grid& grid)
{
    return [&grid](int column) { return layoutKey(grid, grid.columnAt(column).key, "Order"); };
}

// Indexes count from 0 but the stored numbers from 1: "Col" and "Order" turn column 0 into
// "Col1Order". The strings are captured by copy because the function outlives this call.
KeyOfColumn numberedKeys(const QString& prefix, const QString& suffix = {})
{
    return [=](int column) -> QString { return prefix + QString::number(column + 1) + suffix; };
}

void saveOrder(const Grid& grid, const QString& section, const KeyOfColumn& keyOf)
{
    // All positions are gathered first and go to the settings in a single update.
    std::vector<Settings::Entry> entries;
    entries.reserve(grid.columnCount());
    for (int column = 0; column < grid.columnCount(); ++column)
        entries.push_back({keyOf(column), QString::number(grid.displayPosition(column))});
    settingsOf(grid).update(section, entries);
}

void restoreOrder(Grid& grid, const QString& section, const KeyOfColumn& keyOf)
{
    std::vector<int> positions;
    positions.reserve(grid.columnCount());
    // A column with no usable stored number takes its own place counted from 1, so column 0 falls
    // back to 1. Positions are not checked for duplicates here before the grid gets them.
    for (int column = 0; column < grid.columnCount(); ++column)
        positions.push_back(
            storedLayoutNumber(settingsOf(grid), section, keyOf(column)).value_or(column + 1));
    grid.setColumnOrder(positions);
}

} // namespace

int mSGR::Add_Grid_Column(Grid& grid, GridColumn column)
{
    const Settings& settings = settingsOf(grid);
    const QString section = nameSection(grid);
    const auto number = [&](const QString& key) { return storedLayoutNumber(settings, section, key); };
    const auto flag = [&](const QString& key) { return parseFlag(settings.text(section, key)); };

    // The caller's column supplies the default for each value, so a missing setting changes
    // nothing. The width key contains the grid's name, but the text, visibility and icon keys do
    // not: grids of one window that share a column key share those settings.
    column.header = settings.text(section, column.key + "_Text", column.header);
    column.width = number(layoutKey(grid, column.key, "Width")).value_or(column.width);
    column.visible = flag(column.key + "_Visible").value_or(column.visible);
    column.fixedWidth = flag(column.key + "_FixWight").value_or(column.fixedWidth);
    if (const auto code = number(grid.objectName() + "_Aling"))
        column.align = static_cast<Align>(*code);
    if (const auto position = number(column.key + "_IconIndex"))
        column.icon = static_cast<TreeIcon>(*position);
    return grid.addColumn(column);
}

void mSGR::Save_Column_Width(const Grid& grid, const QString& section, const QString& columnKey, int width)
{
    settingsOf(grid).save(section, layoutKey(grid, columnKey, "Width"), QString::number(width));
}

void mSGR::Save_Column_Order(const Grid& grid)
{
    saveOrder(grid, nameSection(grid), orderKeys(grid));
}

void mSGR::Load_Column_Order(Grid& grid)
{
    restoreOrder(grid, nameSection(grid), orderKeys(grid));
}

void mSGR::Sort_Grid_By_Column(Grid& grid, int& column)
{
    // The last column is kept in a dynamic property of the grid, and a call with 0 reads that
    // property, not the saved "@SortCol". An unset property converts to 0, which max raises to 1.
    // After a sort by column 3, a call with 0 sets `column` to 3 and sorts index 2.
    constexpr const char* lastSorted = "sortColumn";
    if (column == 0)
        column = std::max(1, grid.property(lastSorted).toInt());
    // On a grid without columns a request for 0 has become 1 by now and ends here, with nothing
    // sorted or remembered.
    if (column < 1 || column > grid.columnCount())
        return;
    grid.setProperty(lastSorted, column);
    grid.sortItems(column - 1);
    saveLayoutQuietly([&] {
        settingsOf(grid).save(nameSection(grid), grid.objectName() + "@SortCol", QString::number(column));
    });
}

void mSGR::keepLayout(Grid& grid)
{
    // Loading comes before the handlers are attached, so restoring the order does not trigger a
    // save of it. The handlers refer to the grid and look up the column key at each change.
    Load_Column_Order(grid);
    grid.owner().onEvent(&grid, &Grid::columnOrderChanged, "Save_Column_Order",
                         [&grid] { Save_Column_Order(grid); });
    grid.owner().onEvent(&grid, &Grid::columnWidthChanged, "Save_Column_Width",
                         [&grid](int column, int width) {
                             Save_Column_Width(grid, nameSection(grid), grid.columnAt(column).key, width);
                         });
}

void SGrid_Function::Save_Col_Order(const Grid& grid)
{
    // A single column has only one possible order, so there is nothing to store.
    if (grid.columnCount() >= 2)
        saveOrder(grid, captionSection(grid), numberedKeys(grid.objectName() + "Col", "Order"));
}

void SGrid_Function::loadWidths(Grid& grid, const QString& prefix)
{
    const KeyOfColumn keyOf = numberedKeys(prefix);
    for (int column = 0; column < grid.columnCount(); ++column) {
        // A column without a usable stored width is left as it is.
        if (const auto width = storedLayoutNumber(settingsOf(grid), captionSection(grid), keyOf(column)))
            grid.fitColumn(column, *width);
    }
}

void SGrid_Function::keepWidths(Grid& grid, const QString& prefix)
{
    loadWidths(grid, prefix);
    // The widths are already loaded here, so fitting them is not saved back. The key function is
    // copied into the handler, which outlives this call.
    grid.owner().onEvent(&grid, &Grid::columnWidthChanged, grid.objectName() + "_ColumnWidthChanged",
                         [&grid, keyOf = numberedKeys(prefix)](int column, int width) {
                             settingsOf(grid).save(captionSection(grid), keyOf(column),
                                                   QString::number(width));
                         });
}

void SGrid_Function::loadOrder(Grid& grid)
{
    restoreOrder(grid, captionSection(grid), numberedKeys("Col", "Order"));
}

} // namespace orimanta
