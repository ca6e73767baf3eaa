/*
 * Gathers the data of the price statement from two bases: names from the product base, prices,
 * units and markups from the costing base. The names are matched to the prices in memory, through
 * a hash by product code. One costing table supplies both kinds of row: those with a positive
 * ID_Sel become lines, those with an ID_Real become markups of a point of sale.
 */
#include "products/statement/price_list.h"

#include <QHash>

namespace orimanta {

namespace {

QHash<int, QString> productNames(const Context& context)
{
    const QString sql = "SELECT [Код], [Имя2] FROM " + db::quoted(context.config.sTbProd) +
                        " WHERE [Код] IS NOT NULL ORDER BY rowid";
    QHash<int, QString> names;
    for (const db::RecordSet& row : context.productBase().Open_Query(sql)) {
        // If a code occurs twice, the row with the lower rowid gives the name.
        if (const int code = row.Get_Field("Код").whole(); !names.contains(code))
            names.insert(code, row.Get_Field("Имя2").text());
    }
    return names;
}

std::vector<PriceList::Line> supplierPrices(const Context& context)
{
    const QHash<int, QString> names = productNames(context);
    const QString sql = QString("SELECT p.KodProd, p.Price, p.Nac, u.Pref FROM %1 p JOIN %2 u ON u.ID = p.EdI"
                                " WHERE p.ID_Sel > 0 AND p.KodProd IS NOT NULL ORDER BY p.rowid")
                            .arg(db::quoted(context.config.sTbProdCalc), db::quoted(context.config.sTbEDI));
    std::vector<PriceList::Line> lines;
    for (const db::RecordSet& row : context.costingBase().Open_Query(sql)) {
        const int code = row.Get_Field("KodProd").whole();
        if (!names.contains(code))
            continue;
        lines.push_back({.KodProd = code,
                         .name = names.value(code),
                         .price = row.Get_Field("Price").optionalNumber(),
                         .unit = row.Get_Field("Pref").text(),
                         .markup = row.Get_Field("Nac").optionalNumber()});
    }
    return lines;
}

/// Of two rows for one product and one point, the later counts.
PriceList::Markups pointMarkups(const Context& context)
{
    const QString sql = "SELECT KodProd, ID_Real, Nac FROM " + db::quoted(context.config.sTbProdCalc) +
                        " WHERE ID_Real IS NOT NULL ORDER BY rowid";
    PriceList::Markups markups;
    for (const db::RecordSet& row : context.costingBase().Open_Query(sql)) {
        // A row without a percentage still makes an entry, so a lookup can tell it from a product
        // that has no row for the point.
        markups[{row.Get_Field("ID_Real").whole(), row.Get_Field("KodProd").whole()}] =
            row.Get_Field("Nac").optionalNumber();
    }
    return markups;
}

} // namespace

PriceList readPriceList(const Context& context)
{
    return {supplierPrices(context), listPointsOfSale(context), pointMarkups(context)};
}

} // namespace orimanta
