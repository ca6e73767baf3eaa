/*
 * Shows a product's supplier price rows and stores edits of price, markup and unit. Show_Price()
 * fills the grid, giving each line the stored row's key, and the editors pass their values to
 * Rec_Postav(), which uses that key to write through store(). Selecting a cell or finishing an
 * edit emits basePriceChanged() with the row's supplier, so that listeners can recalculate what
 * depends on the price.
 */
#include "products/card/price_grid.h"

#include "products/card/cells.h"
#include "recipes/units.h"
#include "widgets/grid_layout.h"

namespace orimanta {

PriceGrid::PriceGrid(ChildWindow& window) : Grid(window, "sgrPrice"), prices_(window.context())
{
    Form_SGR();
    addEditors();
    connect(this, &Grid::cellSelected, this, &PriceGrid::announce);
}

void PriceGrid::Form_SGR()
{
    // The columns must be added in the order of the Column enum, whose values serve as column
    // numbers.
    addColumn({.key = "pro01", .header = "Поставщик", .width = 200, .visible = false});
    addColumn({.key = "kol01", .header = "Количество", .visible = false});
    addColumn(cells::amountColumn("prc01", "Цена за 1 ед."));
    addColumn(cells::amountColumn("nac01", "Наценка, %"));
    addColumn({.key = "dat01", .header = "Дата поступления", .visible = false});
    addColumn({.key = "kod01", .header = "Код продукта", .visible = false});
    addColumn({.key = "idd01", .header = "Код строки", .visible = false});
    addColumn({.key = "edi01", .header = "Ед.изм.", .align = Align::centre});
    SGrid_Function::keepWidths(*this, "col");
}

void PriceGrid::addEditors()
{
    // Makes a commit handler bound to one column, so three editors can share Rec_Postav(). The
    // column is captured by value because the handler outlives this method.
    const auto commitTo = [this](Column column) {
        return [this, column](int row, const CellValue& value) { Rec_Postav(row, column, value); };
    };
    for (const Column column : {price, markup})
        setEditor(column, {.name = "txtEditPrice", .typing = Typing::number, .commit = commitTo(column)});
    const auto units = [this](int) {
        return cells::listEntries(Един_Измерения::listUnits(owner().context()));
    };
    setEditor(unit, {.name = "cboEDI", .choices = units, .commit = commitTo(unit)});
}

void PriceGrid::Show_Price(int lngKod)
{
    clearRows();
    std::vector<PriceRow> rows = prices_.rows(lngKod);
    if (rows.empty()) {
        prices_.addDefaultRow(lngKod);
        // The rows are read again instead of building one here, so that the line carries the key
        // and defaults of the row as stored.
        rows = prices_.rows(lngKod);
    }
    for (const PriceRow& row : rows)
        addPrice(row);
    if (!rows.empty())
        selectCell(0);
}

void PriceGrid::addPrice(const PriceRow& stored)
{
    // The key given here is what Rec_Postav() gets back from rowKey() to find the stored row.
    const int row = addRow(stored.id);
    setText(row, supplier, stored.supplier.name);
    setText(row, quantity, stored.quantity);
    cells::showAmount(*this, row, price, stored.price);
    cells::showAmount(*this, row, markup, stored.markup);
    setText(row, date, stored.date);
    setNumber(row, supplierId, stored.supplier.id);
    setNumber(row, rowId, stored.id);
    setText(row, unit, stored.unit.name);
}

void PriceGrid::Rec_Postav(int row, Column column, const CellValue& value)
{
    // Of units that share a caption, the list may preselect another one than the row's.
    if (column == unit && value.text == text(row, unit))
        return;
    try {
        // The cell changes only after the write has succeeded; a rejected text or an error leaves
        // the old one in place.
        if (store(rowKey(row).toInt(), column, value))
            setText(row, column, value.text);
    } catch (const Error& error) {
        Base_Func_KV::Show_Err_Msg(owner().context().prompts, error.description(), owner().objectName(),
                                   "Rec_Postav", error.number());
        if (error.code() == ErrorCode::baseLocked)
            return; // reading the markups would only wait for the same message
    }
    // This is reached after a failed edit too, unless the base was locked, so listeners read the
    // stored state again.
    announce(row);
}

bool PriceGrid::store(int id, Column column, const CellValue& value) const
{
    if (column == unit) {
        // Units are stored by key, since captions may repeat.
        prices_.storeUnit(id, value.id.toInt());
        return true;
    }
    const QString field = column == price ? "Price" : "Nac";
    // An emptied cell gives 0, while a text that cannot be parsed gives no value and is reported
    // below.
    const std::optional<double> amount = value.text.isEmpty() ? 0 : cells::parseUnsigned(value.text);
    if (!amount) {
        Base_Func_KV::Show_Err_Msg(owner().context().prompts,
                                   "Ошибка записи значения в ячейку: " + field + "\nзначение: " + value.text);
        return false;
    }
    if (column == price)
        prices_.storePrice(id, *amount);
    else
        prices_.storeMarkup(id, *amount);
    return true;
}

void PriceGrid::announce(int row)
{
    // A row without a readable supplier number is announced as supplier 0.
    emit basePriceChanged(static_cast<int>(number(row, supplierId).value_or(0)));
}

} // namespace orimanta
