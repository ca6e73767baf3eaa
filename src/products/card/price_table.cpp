/*
 * Reads and writes the supplier price rows that belong to a product code in the costing base.
 * Reads go through a query that joins suppliers and units, while every change of a stored row goes
 * through store, which edits one field of the row with a given ID. The base is asked of the
 * context on each use and not kept here. addDefaultRow ties both sides together: it reads,
 * inserts, reads again and may then write the unit.
 */
#include "products/card/price_table.h"

#include "recipes/units.h"

namespace orimanta {

namespace {

// The names "supplier" and "unit" are aliases set by the query in rows, so the two must change
// together. Price and markup stay optional, which keeps an absent value apart from 0.
PriceRow priceRowOf(const db::RecordSet& row)
{
    return {.id = row.Get_Field("ID").whole(),
            .supplier = {row.Get_Field("ID_Sel").whole(), row.Get_Field("supplier").text()},
            .unit = {row.Get_Field("EdI").whole(), row.Get_Field("unit").text()},
            .price = row.Get_Field("Price").optionalNumber(),
            .markup = row.Get_Field("Nac").optionalNumber(),
            .quantity = row.Get_Field("Kol").text(),
            .date = row.Get_Field("Date").text()};
}

} // namespace

std::vector<PriceRow> PriceTable::rows(int code) const
{
    const DataConfig& config = context_.config;
    // Both joins are inner, so a row whose supplier or unit is gone drops out. The three table
    // names are put in by one call of arg, so a name that itself held %2 would not be replaced
    // again.
    const QString sql =
        QString(
            "SELECT p.ID, p.ID_Sel, p.EdI, p.Price, p.Nac, p.Kol, p.Date, s.l1 AS supplier, u.Pref AS unit"
            " FROM %1 p JOIN %2 s ON s.ID = p.ID_Sel JOIN %3 u ON u.ID = p.EdI"
            " WHERE p.KodProd = ? ORDER BY p.rowid")
            .arg(db::quoted(config.sTbProdCalc), db::quoted(config.sTable_Client), db::quoted(config.sTbEDI));
    std::vector<PriceRow> prices;
    for (const db::RecordSet& row : context_.costingBase().Open_Query(sql, {code}))
        prices.push_back(priceRowOf(row));
    return prices;
}

bool PriceTable::hasRows(int code) const
{
    // There are no joins here, so this can be true while rows gives an empty list.
    return context_.costingBase().Open_Table(context_.config.sTbProdCalc, "KodProd = ?", {code}).onRow();
}

void PriceTable::addDefaultRow(int code) const
{
    const db::Database base = context_.costingBase();
    const QString& table = context_.config.sTbProdCalc;
    // The checks, the new row and its unit stand or fall together. store opens a transaction of
    // its own inside this one, so transactions must be able to nest.
    base.transaction([&] {
        const db::RecordSet suppliers =
            base.Open_Query("SELECT ID FROM " + db::quoted(context_.config.sTable_Client) +
                            " WHERE ID > 0 ORDER BY ID LIMIT 1");
        const std::vector<Choice> allUnits = Един_Измерения::listUnits(context_);
        if (!rows(code).empty() || !suppliers.onRow() || allUnits.empty())
            return;

        db::RecordSet added = base.Open_Table(table);
        added.Add_New_Rec();
        added.Set_Field_Value("KodProd", code);
        added.Set_Field_Value("ID_Sel", suppliers.Get_Field("ID"));
        inheritPrice(added, code);
        // The supplier was read from its own table just above, so if the stored row is still not
        // listed, its unit is what fails the join. The first unit is then written into it by this
        // ID.
        const int rowId = static_cast<int>(added.Update_Rec());

        // Only the stored row shows whether the table's default names a unit.
        if (rows(code).empty())
            store(rowId, "EdI", allUnits.front().id);
    });
}

/// Costing reads a deleted supplier's row only until a listed one appears, so an empty new row
/// would bring the cost of a product down to 0 by merely showing it.
void PriceTable::inheritPrice(db::RecordSet& added, int code) const
{
    // The new row is not stored yet, so it is not counted here.
    const db::RecordSet unlisted =
        context_.costingBase().Open_Table(context_.config.sTbProdCalc, "KodProd = ? AND ID_Sel > 0", {code});
    // Of several rows costing reads none, and a price means nothing without its unit.
    if (unlisted.Get_Rec_Count() != 1 || !hasUnit(unlisted.Get_Field("EdI")))
        return;
    // The three fields go over together: a lone row with unit 3 and price 40 gives a new row with
    // unit 3 and price 40, while two such rows give nothing.
    for (const char* field : {"EdI", "Price", "Nac"})
        added.Set_Field_Value(field, unlisted.Get_Field(field));
}

// A null unit finds no row, since a comparison with NULL is not true in SQL.
bool PriceTable::hasUnit(const db::Value& unitId) const
{
    return context_.costingBase().Open_Table(context_.config.sTbEDI, "ID = ?", {unitId}).onRow();
}

void PriceTable::storePrice(int rowId, double price) const
{
    store(rowId, "Price", price);
}

void PriceTable::storeMarkup(int rowId, double percent) const
{
    store(rowId, "Nac", percent);
}

void PriceTable::storeUnit(int rowId, int unitId) const
{
    context_.costingBase().transaction([&] {
        // A row with an unknown unit would vanish from rows, so the unit is looked up in the same
        // transaction that stores it.
        if (!hasUnit(unitId))
            throw Error(ErrorCode::none, "Ошибка поиска ключа системы коэффициентов");
        store(rowId, "EdI", unitId);
    });
}

void PriceTable::store(int rowId, const QString& field, const db::Value& value) const
{
    const db::Database base = context_.costingBase();
    base.transaction([&] {
        db::RecordSet row = base.Open_Table(context_.config.sTbProdCalc, "ID = ?", {rowId});
        if (!row.onRow())
            throw Error(ErrorCode::none, noSuchRow);
        row.Edit_Rec();
        row.Set_Field_Value(field, value);
        row.Update_Rec();
    });
}

} // namespace orimanta
