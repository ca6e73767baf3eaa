/*
 * Parses recipe texts into trees of recipes with their weights. A heading line starts a recipe and
 * the indented lines after it are its components; takeRecipe cuts these lines off the front of the
 * span, and its callers repeat until nothing is left. The cooking table is read first, then the
 * semi-finished recipes, then the collections, since each step looks up names from the ones
 * before.
 */
#include "data_folder/recipe_sources.h"

#include "util/regional.h"
#include "util/yields.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace orimanta::data {
namespace {

/// To a hundredth of a gram, but never to nothing: a line without weight cannot be costed.
double rounded(double grams)
{
    // 12.346 becomes 12.35, and 0.004, which would round to 0, becomes 0.01.
    return std::max(1.0, std::round(grams * 100)) / 100;
}

// Applies one factor to the whole tree, so the proportions hold apart from rounding. A yield
// written in several parts becomes a single number.
void scale(Recipe& recipe, double factor)
{
    recipe.yield = numberText(rounded(Base_Func_KV::Sum_Out(recipe.yield) * factor));
    for (Ingredient& ingredient : recipe.ingredients) {
        ingredient.gross = rounded(ingredient.gross * factor);
        ingredient.net = rounded(ingredient.net * factor);
    }
    for (Recipe& part : recipe.semiFinished)
        scale(part, factor);
}

QString readYield(const SourceLine& line, int cell)
{
    // Accepts "200", "200/50" and "12,5/30"; refuses "12.5" and "200/". A yield of zero is refused
    // below because addComponent divides by it.
    static const QRegularExpression form(R"(^\d+(,\d+)?(/\d+(,\d+)?)*$)");
    const QString& yield = line.cells()[cell];
    if (!form.match(yield).hasMatch() || Base_Func_KV::Sum_Out(yield) == 0)
        line.fail(QString("«%1» не выход в граммах").arg(yield));
    return yield;
}

} // namespace

RecipeSources::RecipeSources(const QString& folder, const ProductSources& products) : products_(products)
{
    for (const SourceLine& row :
         readTable(folder + "/cooking.tsv", QStringList{"Обработка"} + nutrientColumns()))
        cooking_.define(row, 0, readNutrients(row, 1));

    const std::vector<SourceLine> lines = readLines(folder + "/semi_finished.txt", '|');
    for (Lines rest = lines; !rest.empty();) {
        // Refers to the line itself and not to the span, so it still holds after takeRecipe has
        // moved the span on.
        const SourceLine& heading = rest.front();
        // addComponent tries semi-finished names first, so a product of the same name could no
        // longer be reached.
        if (products.has(heading.name(0)))
            heading.fail("так уже называется продукт");
        // The name is defined after its recipe is parsed. A recipe can thus use those above it but
        // neither itself nor later ones, which rules out cycles.
        semiFinished_.define(heading, 0, takeRecipe(rest));
    }
}

std::vector<Collection> RecipeSources::collectionsOf(const QString& folder) const
{
    std::vector<Collection> collections;
    // Sorting by file name fixes the order of the collections.
    for (const QString& file : QDir(folder).entryList({"*.txt"}, QDir::Files, QDir::Name))
        collections.push_back(readCollection(folder + '/' + file));
    if (collections.empty())
        throw Error(ErrorCode::fileNotFound, folder + ": в папке нет сборников");
    return collections;
}

Collection RecipeSources::readCollection(const QString& file) const
{
    static const QRegularExpression titleForm(R"(^Сборник:\s*(\S.*)$)");
    const std::vector<SourceLine> lines = readLines(file, '|');
    const QRegularExpressionMatch title = titleForm.match(lines.front().name(0));
    if (!title.hasMatch())
        lines.front().fail("файл должен начинаться строкой «Сборник: название»");

    Collection collection{title.captured(1)};
    // The program selects a recipe by its name, so two dishes of one name would be costed as one.
    Names<bool> dishes("блюдо");
    for (Lines rest = Lines(lines).subspan(1); !rest.empty();) {
        // Must come before takeRecipe, which moves the span past this heading.
        dishes.define(rest.front(), 0, true);
        collection.dishes.push_back(takeRecipe(rest));
    }
    return collection;
}

// On return the span begins at the next line that is not indented, or is empty.
Recipe RecipeSources::takeRecipe(Lines& lines) const
{
    const SourceLine& heading = lines.front();
    heading.requireCells(3);
    Recipe recipe{.name = heading.name(0), .yield = readYield(heading, 1), .kept = cooking_.find(heading, 2)};
    for (lines = lines.subspan(1); !lines.empty() && lines.front().indented(); lines = lines.subspan(1))
        addComponent(recipe, lines.front());
    if (recipe.ingredients.empty() && recipe.semiFinished.empty())
        heading.fail("в рецептуре нет продуктов");
    return recipe;
}

void RecipeSources::addComponent(Recipe& recipe, const SourceLine& line) const
{
    line.requireCells(2);
    const double net = line.positive(1);
    if (semiFinished_.has(line.name(0))) {
        // A copy, so that scaling leaves the stored recipe as it is for later uses. For 50 g of a
        // recipe that yields 200 the factor is 0.25.
        Recipe part = semiFinished_.find(line, 0);
        scale(part, net / Base_Func_KV::Sum_Out(part.yield));
        recipe.semiFinished.push_back(std::move(part));
    } else {
        const Product& product = products_.find(line);
        // The gross weight is what must be taken to keep the net: 150 g at a retention of 75 needs
        // 200 g.
        recipe.ingredients.push_back({product.code, rounded(net * 100 / product.retention), net});
    }
}

} // namespace orimanta::data
