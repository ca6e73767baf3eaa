/*
 * Works out the figures of a dish's costing and leaves the writing to others. costDish goes
 * through the product lines, computes the price and the sum of each under separate guards and adds
 * up the cost of one portion, from which totalsOf derives the totals. A failure goes to the
 * problems and leaves its figure empty. One product without a sum empties all the totals, while
 * the rows keep what has been found.
 */
#include "reports/dish_costing.h"

#include "recipes/dish_price.h"
#include "recipes/units.h"
#include "reports/number_pattern.h"
#include "settings/options.h"
#include "util/regional.h"

#include <algorithm>

namespace orimanta::reports {
namespace {

constexpr Option dKoefPrice{SettingSection::Calc, "dKoefPrice", "1"};
constexpr Option Nac{SettingSection::Calc, "Nac", "Наценка"};
// One key labels both price rows, each with a default of its own.
constexpr Option vatLabel{option::sale1bl.section, option::sale1bl.key, "Цена с НДС"};

/// Units per gram of the unit that prices are recalculated to, if there is one.
std::optional<double> recalculationKoef(const Context& context)
{
    const QString unit = context.settings.text(option::lCodeReCalc);
    if (context.settings.text(option::bReCalcPrice) == "0" || unit == "0")
        return std::nullopt;
    const auto koef = Един_Измерения::findKoef(context, toWhole(unit));
    // The price is later divided by this. A floating-point division by zero would not throw but
    // put an infinite or undefined price on the card.
    if (koef == 0.0)
        throw Error(ErrorCode::divisionByZero, "коэффициент единицы измерения равен нулю");
    return koef;
}

double pricePerGram(const MenuProdLine& line)
{
    if (line.Brutto == 0)
        throw Error(ErrorCode::divisionByZero, "вес брутто равен нулю, цена не рассчитана");
    return line.cost() / line.Brutto;
}

std::vector<DishCosting::Total> totalsOf(const Settings& settings, double cost, double markup,
                                         Problems& problems)
{
    // The cost is for one portion, the raw set and the markup row for 100, and the sale price for
    // one again. A cost of 12.5 with a markup of 40 gives a raw set of 1250 and a markup row of
    // 500.
    const double rawSet = cost * costedPortions;
    std::vector<DishCosting::Total> totals{{settings.text(option::summ100bl), rawSet}};

    double price = cost;
    if (markup != 0) {
        totals.push_back(
            {settings.text(Nac) + " (" + patternText(markup, "#.##") + "%):", rawSet * markup / 100});
        price = withMarkup(cost, markup);
    }
    totals.push_back({settings.text(option::sale1bl), price});

    std::optional<double> rate;
    // If the rate cannot be read, the row stays without an amount, and since it is the last one,
    // hasPrice() is false. With VAT off there is no rate and no row.
    if (!problems.attempt([&] { rate = vatRate(settings); }))
        totals.push_back({settings.text(vatLabel), std::nullopt});
    else if (rate)
        totals.push_back({settings.text(vatLabel), withMarkup(price, *rate)});
    return totals;
}

} // namespace

double readGramsPerUnit(const Settings& settings, Problems& problems)
{
    const QString text = settings.text(dKoefPrice);
    if (text.isEmpty())
        return 1;
    // Text that is not a number becomes 0 here and so shares the message with a real 0. An empty
    // setting has already counted as 1, without a problem.
    if (const double grams = parseNumber(text).value_or(0); grams != 0)
        return grams;
    problems.add(QString("Настройка %1: нужно число, отличное от нуля").arg(dKoefPrice.key));
    return 1;
}

DishCosting costDish(const Context& context, const ProductLines& lines, const CostingTerms& terms,
                     Problems& problems)
{
    std::optional<double> koef;
    problems.attempt([&] { koef = recalculationKoef(context); }, "Пересчет цены");

    DishCosting costing;
    double cost = terms.startingCost;
    for (const MenuProdLine& line : lines) {
        const double gross = line.Brutto * costedPortions;
        // With 1000 grams per unit, a gross weight of 50 g gives a norm of 50 * 100 / 1000 = 5. If
        // cost() is 20, the price is 20 / 50 * 1000 = 400.
        DishCosting::Row row{.name = line.FullName, .norm = gross / terms.gramsPerUnit, .net = line.Netto};
        const QString subject = line.dishName() + ", " + line.FullName;
        problems.attempt(
            [&] { row.price = koef ? pricePerGram(line) / *koef : pricePerGram(line) * terms.gramsPerUnit; },
            subject);
        // Separate from the price, so that either can fail alone. The portion is added to the cost
        // last, after its sum is set, so the total holds exactly the rows that have a sum.
        problems.attempt(
            [&] {
                row.pieces = context.pieces.Convert_To_Pieces(gross, line.productCode(), true);
                const double portionCost = lineCost(line, context.pieces);
                row.sum = portionCost * costedPortions;
                cost += portionCost;
            },
            subject);
        costing.rows.push_back(row);
    }

    costing.totals = totalsOf(context.settings, cost, terms.markup, problems);
    // Only a missing sum counts; a row without a price does not empty the totals. The labels stay,
    // so the rows below keep their places.
    if (std::ranges::any_of(costing.rows, [](const DishCosting::Row& row) { return !row.sum; })) {
        problems.add(lines.Item(1).dishName() + ": стоимость блюда не рассчитана");
        for (DishCosting::Total& total : costing.totals)
            total.amount.reset();
    }
    costing.yieldLabel = context.settings.text(option::out);
    costing.yield = lines.empty() ? QString() : lines.Item(1).out;
    return costing;
}

} // namespace orimanta::reports
