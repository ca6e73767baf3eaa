/*
 * Lists what the open dish base holds: its collections, the recipes of a collection and the
 * products of a recipe, and shapes the first two into tree nodes. Collections are read through
 * readCollections, whole or filtered by name or table, while recipes and products come decoded
 * from a RecipeTable. A collection node's key carries only a position counted from 1 in table
 * order. trShowDishes takes that number from the key and reads the collections again to find the
 * table, so both readings must see the same order.
 */
#include "recipes/dish_lists.h"

#include "model/col_bludo.h"
#include "recipes/recipe_table.h"
#include "util/keys.h"
#include "util/regional.h"

namespace orimanta {

namespace {

QString labelOf(const QString& name, const QString& amount)
{
    return name + "     [" + amount + "]";
}

// The parameters fill the question marks of the condition. Without a condition the whole table is
// read.
std::vector<Collection> readCollections(const Context& context, const QString& condition = {},
                                        const db::Values& parameters = {})
{
    std::vector<Collection> collections;
    for (const db::RecordSet& row :
         context.dishBase().Open_Table(context.config.sTable_Bl_Bases, condition, parameters))
        collections.push_back({row.Get_Field("BD_Name").text(), row.Get_Field("BD_Table").text()});
    return collections;
}

void addRecipeNodes(const Context& context, int collectionNumber, std::vector<mDi::Node>& nodes)
{
    const std::vector<Collection> collections = listCollections(context);
    const QString& table = collections[indexOfPosition(collectionNumber, collections.size())].table;
    // For collection 2 every key starts with "bld0002", and recipe 15 adds "0015". The position is
    // raised before it is formatted, so recipes count from 1.
    const QString keyStart = "bld" + Индексы::Format_Index(collectionNumber);
    int position = 0;
    for (const ListedRecipe& recipe : listRecipes(context, table)) {
        // One incomplete recipe ends the filling. The nodes pushed before it stay, since the
        // vector belongs to the caller.
        if (!recipe.complete)
            throw Error(ErrorCode::invalidNull, "У рецептуры нет названия или выхода: " + recipe.label());
        nodes.push_back({keyStart + Индексы::Format_Index(++position), recipe.label(), table, recipe.name});
    }
}

} // namespace

QString ListedRecipe::label() const
{
    return labelOf(name, yield);
}

QString ListedProduct::label() const
{
    return labelOf(name, netWeight);
}

std::vector<Collection> listCollections(const Context& context)
{
    return readCollections(context);
}

std::optional<Collection> findCollection(const Context& context, const QString& name)
{
    const std::vector<Collection> found = readCollections(context, "BD_Name = ?", {name});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<ListedRecipe> listRecipes(const Context& context, const QString& table)
{
    const RecipeTable recipes(context, table);
    std::vector<ListedRecipe> listed;
    for (const db::RecordSet& row : recipes.headings()) {
        const RecipeFields fields = recipes.fields(row);
        // Completeness is a test for null, made on the stored fields because the decoded text of a
        // null is "" too. A recipe with an empty but present yield therefore counts as complete.
        listed.push_back(
            {fields.recipeName(), fields.Get_Fld_l2(), !fields.isNull("l1") && !fields.isNull("l2")});
    }
    // The key is checked only when no heading was found, so that a failed check isn't shown as an
    // empty collection.
    if (listed.empty())
        recipes.requireMatchingKey();
    return listed;
}

std::vector<ListedProduct> listProducts(const Context& context, const QString& table, const QString& recipe)
{
    const RecipeTable recipes(context, table);
    std::vector<ListedProduct> listed;
    for (const db::RecordSet& row : recipes.productRows(recipe)) {
        const RecipeFields fields = recipes.fields(row);
        // Read as text, because Get_Fld_l18 would throw on a weight that is no number and lose the
        // whole list.
        const QString weight = fields.text("l18");
        const std::optional<double> grams = parseStoredNumber(weight);
        listed.push_back({fields.Get_Fld_l21(), grams ? fixedText(*grams, 3) : weight});
    }
    return listed;
}

QString Nexter::Get_Base_Name_By_Table(const Context& context, const QString& table)
{
    // The result is "" both when no row has this table and when the collection found has an empty
    // name.
    const std::vector<Collection> found = readCollections(context, "BD_Table = ?", {table});
    return found.empty() ? QString() : found.front().name;
}

std::vector<mDi::Node> mDi::Fill_Bases_Tree(const Context& context)
{
    std::vector<Node> nodes;
    for (const Collection& collection : listCollections(context))
        nodes.push_back({"lst" + QString::number(nodes.size() + 1), collection.name, collection.table});
    return nodes;
}

std::vector<mDi::Node> mDi::trShowDishes(const Context& context, const QString& collectionKey)
{
    // Declared outside the try block, so the nodes made before a failure can still be returned.
    std::vector<Node> nodes;
    try {
        addRecipeNodes(context, Индексы::Get_Tail_Index(collectionKey), nodes);
    } catch (const Error& error) {
        reportError(context.prompts, error, "Ошибка формирования списка рецептур!", "mDishes",
                    "trShowDishes");
    }
    return nodes;
}

} // namespace orimanta
