/*
 * Keeps the markup rows of one product in the costing base and computes prices from them. Writes
 * run in a transaction, so the check for an existing row and the change that depends on it belong
 * together. They find their row through open(), change it and finish in saveDated(), except for
 * removal, which just deletes. Lookups by open() include the product code, so a row key of another
 * product finds nothing.
 */
#include "products/card/markup_table.h"

#include "recipes/dish_price.h"
#include "recipes/points_of_sale.h"
#include "recipes/pricing.h"
#include "util/regional.h"

namespace orimanta {

double Markup::price(double basePrice) const
{
    // A row without a markup sells at the base price.
    return percent ? withMarkup(basePrice, *percent) : basePrice;
}

double Markup::percentFor(double price, double basePrice)
{
    // To the digits that a typed markup can have: 230 on 200 is 15, not 15,000000000000002.
    return toNumber(numberText(divide(price - basePrice, basePrice) * 100));
}

std::vector<Markup> MarkupTable::rows() const
{
    // The join drops rows whose point no longer exists. Table names are quoted into the text,
    // while the product code is bound as a parameter.
    const QString sql =
        QString("SELECT m.ID, m.ID_Real, m.Nac, p.l1 FROM %1 m JOIN %2 p ON p.ID = m.ID_Real"
                " WHERE m.KodProd = ? ORDER BY m.ID")
            .arg(db::quoted(context_.config.sTbProdCalc), db::quoted(context_.config.sTbReal));
    std::vector<Markup> markups;
    for (const db::RecordSet& row : context_.costingBase().Open_Query(sql, {code_})) {
        markups.push_back({.rowId = row.Get_Field("ID").whole(),
                           .point = {row.Get_Field("ID_Real").whole(), row.Get_Field("l1").text()},
                           .percent = row.Get_Field("Nac").optionalNumber()});
    }
    return markups;
}

double MarkupTable::basePrice(int supplierId) const
{
    return Продукты::Get_Price_Prod(context_, code_, {.IdSel = supplierId, .WithUnitKoef = false});
}

int MarkupTable::pointCount() const
{
    return static_cast<int>(listPointsOfSale(context_).size());
}

bool MarkupTable::hasPoint(int pointId) const
{
    return hasPointOfSale(context_, pointId);
}

std::vector<Choice> MarkupTable::freePoints() const
{
    // Only this product's rows make a point taken; markups of other products do not matter.
    const QString sql =
        QString("SELECT p.ID, p.l1 FROM %2 p WHERE NOT EXISTS"
                " (SELECT 1 FROM %1 m WHERE m.KodProd = ? AND m.ID_Real = p.ID) ORDER BY p.rowid")
            .arg(db::quoted(context_.config.sTbProdCalc), db::quoted(context_.config.sTbReal));
    std::vector<Choice> points;
    for (const db::RecordSet& row : context_.costingBase().Open_Query(sql, {code_}))
        points.push_back({row.Get_Field("ID").whole(), row.Get_Field("l1").text()});
    return points;
}

void MarkupTable::add(int pointId) const
{
    context_.costingBase().transaction([&] {
        // Being on a row means the point already has a markup, which is left as it is. Otherwise
        // the same record set takes the new row, with Nac left unset.
        db::RecordSet row = open("ID_Real", pointId);
        if (row.onRow())
            return;
        row.Add_New_Rec();
        row.Set_Field_Value("KodProd", code_);
        row.Set_Field_Value("ID_Real", pointId);
        saveDated(row);
    });
}

void MarkupTable::storePoint(int rowId, int pointId) const
{
    context_.costingBase().transaction([&] {
        const db::RecordSet taken = open("ID_Real", pointId);
        // Finding the row itself is no conflict, so choosing the same point again passes. The
        // check comes before the write, so nothing has changed when it throws.
        if (taken.onRow() && taken.Get_Field("ID").whole() != rowId)
            throw Error(ErrorCode::none, "Для этой точки реализации правило наценки уже задано");
        store(rowId, "ID_Real", pointId);
    });
}

void MarkupTable::storePercent(int rowId, double percent) const
{
    context_.costingBase().transaction([&] { store(rowId, "Nac", percent); });
}

void MarkupTable::remove(int rowId) const
{
    context_.costingBase().transaction([&] {
        // A row that is already gone is accepted here, whereas store() throws for it.
        if (db::RecordSet row = open("ID", rowId); row.onRow())
            row.Delete_Rec();
    });
}

db::RecordSet MarkupTable::open(const QString& field, int key) const
{
    return context_.costingBase().Open_Table(context_.config.sTbProdCalc,
                                             "KodProd = ? AND " + db::quoted(field) + " = ?", {code_, key});
}

void MarkupTable::store(int rowId, const QString& field, const db::Value& value) const
{
    db::RecordSet row = open("ID", rowId);
    if (!row.onRow())
        throw Error(ErrorCode::none, noSuchRow);
    // Editing has to start before a field is set; Update_Rec() in saveDated() completes it.
    row.Edit_Rec();
    row.Set_Field_Value(field, value);
    saveDated(row);
}

// The row must already be in adding or editing state, since this sets one more field before
// saving.
void MarkupTable::saveDated(db::RecordSet& row) const
{
    row.Set_Field_Value("Date", dateText(context_.clock.today()));
    row.Update_Rec();
}

} // namespace orimanta
