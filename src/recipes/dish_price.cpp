/*
 * Works out a dish's sale price from its product lines. The line costs are summed, then the dish
 * markup and VAT are applied through withMarkup. Both only multiply, so markupForPrice can run the
 * same chain without a markup and get the missing one from the ratio of the prices.
 */
#include "recipes/dish_price.h"

#include "util/option_values.h"
#include "util/regional.h"

namespace orimanta {

double withMarkup(double amount, double percent)
{
    return divide((100 + percent) * amount, 100);
}

std::optional<double> vatRate(const Settings& settings)
{
    if (wholeValue(settings, option::bNDS) != 1)
        return std::nullopt;
    // A rate that doesn't parse is an empty optional, which is not equal to 0 and is returned as
    // it is: no value either way.
    const std::optional<double> rate = parseNumber(settings.text(option::dNDS));
    return rate == 0 ? std::nullopt : rate;
}

double lineCost(const MenuProdLine& line, const PieceRules& pieces)
{
    const int code = line.productCode();
    if (!pieces.Has_Piece_Rule(code))
        return line.cost();
    // Dividing the cost by the gross weight gives back the price of one unit. With a gross weight
    // of 100, a cost of 800 and 2 pieces, the line costs 2 * 800 / 100 = 16.
    return withoutOverflow(pieces.Divide_By_Piece(line.Brutto, code) * divide(line.cost(), line.Brutto));
}

double rawCost(const ProductLines& lines, const PieceRules& pieces)
{
    double sum = 0;
    for (const MenuProdLine& line : lines)
        sum += lineCost(line, pieces);
    return withoutOverflow(sum);
}

double salePrice(const Context& context, const ProductLines& lines, double markup)
{
    double price = rawCost(lines, context.pieces);
    if (markup != 0)
        price = withMarkup(price, markup);
    if (const std::optional<double> vat = vatRate(context.settings))
        price = withMarkup(price, *vat);
    return price;
}

double markupForPrice(const Context& context, const ProductLines& lines, double price)
{
    // If the lines sell for 120 without a markup and 150 is wanted, the result is 150 / 120 * 100
    // - 100 = 25.
    return divide(price, salePrice(context, lines, 0)) * 100 - 100;
}

double Function::Calc_Price_Bludo(const Context& context, const ComposedMenu& menu, int Index, double Markup)
{
    return Index > menu.storeSize() ? 0 : salePrice(context, menu.productLines(Index), Markup);
}

} // namespace orimanta
