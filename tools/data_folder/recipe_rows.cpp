/*
 * Flattens a recipe and the semi-finished recipes inside it into rows of text. A row carries its
 * own code and that of its parent, which keeps the tree. Codes come from the number of rows so
 * far, so the order of adding decides them. Nutrients are packed into one long text with a fixed
 * place for each element.
 */
#include "data_folder/recipe_rows.h"

#include "error.h"
#include "util/keys.h"

namespace orimanta::data {
namespace {

/// Places in a composition list.
enum Element { protein = 1, fat = 4, sugars = 7, starch = 8, fibre = 9, energy = 38, elementCount = 98 };

// Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3". The decimal sign is a
// point in any locale.
QString storedNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QString compositionList(const Nutrients& values, double energyValue, const QString& others)
{
    // Starts with the same text in all the places, so those not set below keep it.
    QStringList elements(elementCount, others);
    elements[protein] = storedNumber(values.protein);
    elements[fat] = storedNumber(values.fat);
    elements[sugars] = storedNumber(values.sugars);
    elements[starch] = storedNumber(values.starch);
    elements[fibre] = storedNumber(values.fibre);
    elements[energy] = storedNumber(energyValue);
    return elements.join("<Str>");
}

// With 200 g of a product that has 10% protein, 5% fat and 20% starch, the amounts are 20, 10 and
// 40 g and the energy is 80 + 90 + 164 = 334. Fibre is listed but adds no energy.
QString amountsIn(double grams, const Nutrients& per100g)
{
    const auto amount = [grams](double percent) { return percent * grams / 100; };
    const Nutrients amounts{amount(per100g.protein), amount(per100g.fat), amount(per100g.sugars),
                            amount(per100g.starch), amount(per100g.fibre)};
    const double kilocalories =
        4 * amounts.protein + 9 * amounts.fat + 3.8 * amounts.sugars + 4.1 * amounts.starch;
    return compositionList(amounts, kilocalories, "0");
}

/// A value left out would be taken for a total loss, so all the others are kept whole.
QString retentionList(const Nutrients& kept)
{
    // The share of energy kept is the plain mean of the four nutrients that count towards energy
    // above: 90, 80, 100 and 90 give 90.
    return compositionList(kept, (kept.protein + kept.fat + kept.sugars + kept.starch) / 4, "100");
}

// Refers to the caller's dish name and catalogue, so it must not outlive them.
struct RowList {
    const QString& dish;
    const Catalogue& products;
    std::vector<QStringList> rows;

    // Must be called before its row is added. The count is shared by all kinds, so no two rows of
    // a dish get the same number.
    QString nextCode(const QString& kind) const
    {
        return kind + Индексы::Format_Index(static_cast<int>(rows.size()) + 1);
    }

    // A dish with one product and one semi-finished recipe of one product gives rows 1 to 4: the
    // dish, its product, the inner recipe and the inner product. Rows 2 and 3 have row 1 as
    // parent, and row 4 has row 3.
    void addRecipe(const Recipe& recipe, const QString& kind, const QString& parent, const QString& number)
    {
        // Kept in a variable because nextCode gives another value once the row is in, and the
        // children need this one.
        const QString code = nextCode(kind);
        rows.push_back({dish, recipe.yield, number, parent, "", code, "", "", recipe.name, recipe.name,
                        retentionList(recipe.kept)});
        for (const Ingredient& ingredient : recipe.ingredients)
            addIngredient(ingredient, code);
        for (const Recipe& part : recipe.semiFinished)
            addRecipe(part, "pfx", code, "");
    }

    /// The row has no yield: the roll-up would add it to the one that its recipe already states.
    void addIngredient(const Ingredient& ingredient, const QString& parent)
    {
        const auto found = products.find(ingredient.product);
        if (found == products.end())
            throw Error(ErrorCode::invalidArgument, QString("В рецептуре «%1» неизвестный продукт с кодом %2")
                                                        .arg(dish, QString::number(ingredient.product)));
        const Product& product = found->second;
        // The nutrients are worked out from the net weight; the gross weight is just stored.
        rows.push_back({dish, "", "", parent, QString::number(product.code), nextCode("pro"),
                        storedNumber(ingredient.gross), storedNumber(ingredient.net), product.shortName,
                        product.fullName, amountsIn(ingredient.net, product.nutrients)});
    }
};

} // namespace

// Eleven fields, in the order of the cells in both addRecipe and addIngredient.
QStringList recipeFields()
{
    return {"l1", "l2", "l3", "l13", "l14", "l15", "l17", "l18", "l20", "l21", "l23"};
}

std::vector<QStringList> recipeRows(const Recipe& dish, int number, const Catalogue& products)
{
    RowList list{dish.name, products};
    list.addRecipe(dish, "bld", "0", QString::number(number));
    return std::move(list.rows);
}

} // namespace orimanta::data
