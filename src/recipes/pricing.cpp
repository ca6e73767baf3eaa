#include "recipes/pricing.h"

#include "recipes/dish_price.h"
#include "recipes/points_of_sale.h"
#include "recipes/units.h"
#include "util/option_values.h"
#include "util/regional.h"

namespace orimanta {

namespace {

double withStoredMarkup(double price, const db::Value& percent)
{
    return percent.isNull() ? price : withMarkup(price, percent.number());
}

db::RecordSet selectPrices(const Context& context, const QString& condition, const db::Values& parameters)
{
    return context.costingBase().Open_Query("SELECT Price, Nac, EdI FROM " +
                                                db::quoted(context.config.sTbProdCalc) + " WHERE " +
                                                condition + " ORDER BY rowid",
                                            parameters);
}

} // namespace

ProductPricer::ProductPricer(const Context& context, const PriceTerms& terms)
    : context_(context), terms_(terms), globalMarkup_(Function::Get_Global_Nac(context.settings)),
      pointMarkup_(toWhole(mReal::Get_Real_Markup(context, terms.IdReal)))
{
}

double ProductPricer::price(int KodProd) const
{
    const int product = KodProd == 0 ? 1 : KodProd;
    const db::RecordSet row = priceRows(product);
    if (row.Get_Rec_Count() != 1)
        return 0;

    double price = withRowMarkup(row.Get_Field("Price").number(), row);
    // A unit without a factor is an error even where the price is asked for per unit.
    const db::Value unit = row.Get_Field("EdI");
    const double factor = unit.isNull() ? 1 : unitFactor(unit.whole());
    price = withPointRule(price, product);
    if (terms_.WithUnitKoef)
        price = factor * price;
    return withSharedMarkups(price);
}

std::optional<UnruledPrice> ProductPricer::withoutPointRule(int KodProd) const
{
    const db::RecordSet row = priceRows(KodProd == 0 ? 1 : KodProd);
    if (row.Get_Rec_Count() != 1)
        return std::nullopt;
    return UnruledPrice{.supplierPrice = row.Get_Field("Price").number(),
                        .markups = withSharedMarkups(withRowMarkup(1, row))};
}

// Every step of the chain multiplies, so the rule is the ratio of the wanted price to the rest.
double UnruledPrice::ruleFor(double unitPrice) const
{
    return divide(unitPrice, supplierPrice * markups) * 100 - 100;
}

double ProductPricer::withRowMarkup(double price, const db::RecordSet& row) const
{
    return terms_.WithNac ? withStoredMarkup(price, row.Get_Field("Nac")) : price;
}

/// The markups that every product priced at the point goes through last.
double ProductPricer::withSharedMarkups(double price) const
{
    return withMarkup(withMarkup(price, globalMarkup_), pointMarkup_);
}

db::RecordSet ProductPricer::priceRows(int KodProd) const
{
    if (terms_.IdSel != 0)
        return selectPrices(context_, "KodProd = ? AND ID_Sel = ?", {KodProd, terms_.IdSel});

    const QString ofAnySupplier = "KodProd = ? AND ID_Sel > 0";
    db::RecordSet rows = selectPrices(context_, ofAnySupplier, {KodProd});
    if (rows.Get_Rec_Count() <= 1)
        return rows;

    // The product card does not show a row whose supplier or unit is gone, so nobody can delete it.
    // A row without a unit has lost nothing: it is priced with the factor 1.
    const QString live =
        QString(" AND ID_Sel IN (SELECT ID FROM %1) AND (EdI IS NULL OR EdI IN (SELECT ID FROM %2))")
            .arg(db::quoted(context_.config.sTable_Client), db::quoted(context_.config.sTbEDI));
    return selectPrices(context_, ofAnySupplier + live, {KodProd});
}

/// The lines of a dish share a few units, so each unit's factor is read once.
double ProductPricer::unitFactor(int unit) const
{
    if (const auto known = unitFactors_.find(unit); known != unitFactors_.end())
        return known->second;
    const double factor = Един_Измерения::Get_Koef(context_, unit);
    unitFactors_.emplace(unit, factor);
    return factor;
}

double ProductPricer::withPointRule(double price, int KodProd) const
{
    if (terms_.IdReal == 0)
        return price;
    const db::RecordSet rule =
        selectPrices(context_, "KodProd = ? AND ID_Real = ?", {KodProd, terms_.IdReal});
    return rule.onRow() ? withStoredMarkup(price, rule.Get_Field("Nac")) : price;
}

double Продукты::Get_Price_Prod(const Context& context, int KodProd, const PriceTerms& terms)
{
    return ProductPricer(context, terms).price(KodProd);
}

} // namespace orimanta
