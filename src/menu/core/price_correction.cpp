#include "menu/core/price_correction.h"

#include "recipes/pricing.h"
#include "util/regional.h"

#include <cmath>

namespace orimanta {

namespace {

/// A unit price is got back from a cost by division, and so is right only up to rounding.
bool samePrice(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

db::RecordSet supplierRows(const Context& context, int product)
{
    const DataConfig& config = context.config;
    return context.costingBase().Open_Query(
        "SELECT p.ID AS ID, p.Price AS Price, p.EdI AS EdI, u.Pref AS Pref, u.Koef AS Koef FROM " +
            db::quoted(config.sTbProdCalc) + " p JOIN " + db::quoted(config.sTable_Client) +
            " s ON s.ID = p.ID_Sel JOIN " + db::quoted(config.sTbEDI) +
            " u ON u.ID = p.EdI WHERE p.KodProd = ? ORDER BY p.rowid",
        {product});
}

} // namespace

std::optional<ProductPriceCorrection>
ProductPriceCorrection::prepare(const Context& context, const MenuProdLine& line, int pointOfSale)
{
    const db::RecordSet row = supplierRows(context, line.productCode());
    if (!row.onRow())
        return std::nullopt;
    if (row.Get_Field("Pref").isNull() || row.Get_Field("Koef").isNull())
        throw Error(ErrorCode::invalidNull, "У единицы измерения не указано обозначение или коэффициент");
    return ProductPriceCorrection(context, line, pointOfSale,
                                  {.rowId = row.Get_Field("ID").whole(),
                                   .price = row.Get_Field("Price").number(),
                                   .unitId = row.Get_Field("EdI").whole(),
                                   .unitName = row.Get_Field("Pref").text(),
                                   .unitsPerGram = row.Get_Field("Koef").number()});
}

ProductPriceCorrection::ProductPriceCorrection(const Context& context, const MenuProdLine& line,
                                               int pointOfSale, Supply supply)
    : context_(context), product_(line.productCode()), pointOfSale_(pointOfSale), supply_(std::move(supply)),
      currentPrice_(divide(divide(line.cost(), line.Brutto), supply_.unitsPerGram))
{
}

bool ProductPriceCorrection::isCurrent(double price) const
{
    return samePrice(price, currentPrice_);
}

void ProductPriceCorrection::apply(double price, ComposedMenu& menu) const
{
    // The costs come first: a price that one of them cannot bear is neither stored nor used.
    std::vector<std::pair<MenuProdLine*, double>> costs;
    for (int index = 1; index <= menu.storeSize(); ++index) {
        for (MenuProdLine& line : menu.productLines(index)) {
            if (parseNumber(line.productCodeText()) == product_)
                costs.emplace_back(&line, withoutOverflow(newCost(line, price)));
        }
    }
    context_.costingBase().transaction([&] { store(price); });
    for (const auto& [line, cost] : costs)
        line->setCost(cost);
}

void ProductPriceCorrection::store(double price) const
{
    const db::Database base = context_.costingBase();
    const QString& table = context_.config.sTbProdCalc;
    db::RecordSet rule = base.Open_Table(table, "ID_Real = ? AND KodProd = ?", {pointOfSale_, product_});

    // The rule stands among the markups that pricing stacks, so the product's present pricing decides
    // what is stored: the typed price then holds for every dish costed there later. Where that pricing
    // leaves the supplier's price as it is, because no markup stands on it or there is nothing yet to
    // mark up, it is that price which changes, by as much as the markups then ask.
    const std::optional<UnruledPrice> present =
        ProductPricer(context_, {.IdReal = pointOfSale_}).withoutPointRule(product_);
    const bool bare = present ? samePrice(present->supplierPrice * present->markups, present->supplierPrice)
                              : isCurrent(supply_.price);
    if (!rule.onRow() && bare) {
        base.execute("UPDATE " + db::quoted(table) + " SET Price = ? WHERE ID = ?",
                     {divide(price, present ? present->markups : 1), supply_.rowId});
        return;
    }

    // Where pricing finds no single price of the product, the supplier's price is all there is to go by.
    const double markup = present ? present->ruleFor(price) : divide(price, supply_.price) * 100 - 100;
    if (rule.onRow())
        rule.Edit_Rec();
    else
        rule.Add_New_Rec();
    rule.Set_Field_Value("KodProd", product_);
    rule.Set_Field_Value("ID_Real", pointOfSale_);
    rule.Set_Field_Value("EdI", supply_.unitId);
    rule.Set_Field_Value("Nac", markup);
    rule.Set_Field_Value("Date", dateText(context_.clock.today()));
    rule.Update_Rec();
}

double ProductPriceCorrection::newCost(const MenuProdLine& line, double price) const
{
    if (currentPrice_ == 0 || line.cost() == 0)
        return line.Brutto * price * supply_.unitsPerGram;
    return line.cost() * price / currentPrice_;
}

} // namespace orimanta
