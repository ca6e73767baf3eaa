#include "recipes/dish_lists.h"

#include "kitchen.h"

namespace orimanta {
namespace {

using testing::ElementsAre;
using DishLists = test::Kitchen;

QStringList shown(const std::vector<mDi::Node>& nodes)
{
    QStringList texts;
    for (const mDi::Node& node : nodes)
        texts << node.key + ' ' + node.text;
    return texts;
}

TEST_F(DishLists, CollectionsComeInTableOrderAndAreFoundExactly)
{
    writableDishBase().execute("INSERT INTO Base_ID VALUES ('Банкет', 'feast'), ('Банкет', 'other')");

    EXPECT_THAT(shown(mDi::Fill_Bases_Tree(context)),
                ElementsAre("lst1 Проба", "lst2 Банкет", "lst3 Банкет"));
    EXPECT_EQ(findCollection(context, "Банкет").value().table, "feast");
    EXPECT_FALSE(findCollection(context, "банкет"));
    EXPECT_EQ(Nexter::Get_Base_Name_By_Table(context, "feast"), "Банкет");
    EXPECT_EQ(Nexter::Get_Base_Name_By_Table(context, "FEAST"), "");
}

TEST_F(DishLists, RecipesComeInTheOrderOfTheirCodes)
{
    EXPECT_THAT(mDi::trShowDishes(context, "lst1"), testing::IsEmpty());
    for (const char* name : {"азу", "Суп дня", "Суп", "Ёжики"})
        addRecipe(name, {product(1, "1", "1"), header("250/10")});

    EXPECT_THAT(shown(mDi::trShowDishes(context, "lst1")),
                ElementsAre("bld00010001 Ёжики     [250/10]", "bld00010002 Суп     [250/10]",
                            "bld00010003 Суп дня     [250/10]", "bld00010004 азу     [250/10]"));
}

TEST_F(DishLists, AWrongKeyIsToldFromACollectionWithoutRecipes)
{
    addRecipe("Суп", {product(1, "1", "1")});
    EXPECT_THAT(mDi::trShowDishes(context, "lst1"), testing::IsEmpty());

    addRecipe("Суп", {header("100")});
    settings.save("Bl", "TextKey", "7");
    prompts.expectMessage("не читаются с ключом 7");
    EXPECT_THAT(mDi::trShowDishes(context, "lst1"), testing::IsEmpty());
}

TEST_F(DishLists, ProductsShowTheirNetWeight)
{
    addRecipe("Суп", {header("100"),
                      product(2, "15", "12.5"),
                      {{"l15", "pfx1"}, {"l13", "bld1"}},
                      product(1, "1", "по вкусу", {{"l13", "pfx1"}, {"l21", "Соль"}})});

    const std::vector<ListedProduct> products = listProducts(context, table, "Суп");

    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].label(), "Морковь столовая     [12,500]");
    EXPECT_EQ(products[1].label(), "Соль     [по вкусу]");
}

TEST_F(DishLists, AFailureIsReportedAndKeepsWhatWasListed)
{
    addRecipe("Азу", {header("100")});
    addRecipe("Борщ", {{{"l15", "bld1"}}});
    writableDishBase().execute("INSERT INTO Base_ID VALUES ('Взлом', ?)",
                               {"Base_ID\"; DROP TABLE Base_ID; --"});

    for (const auto& [key, count] : {std::pair("lst1", 1u), {"lst2", 0u}, {"lst3", 0u}}) {
        prompts.expectMessage("Ошибка формирования списка рецептур!\n");
        EXPECT_EQ(mDi::trShowDishes(context, key).size(), count) << key;
        EXPECT_TRUE(prompts.last().text.contains("\nmDishes\ntrShowDishes\n"));
    }
}

TEST_F(DishLists, APositionBeyondFourDigitsIsToldInABoxOfItsOwnAndKeepsWhatWasListed)
{
    addRecipe("Суп", {header("100")});
    const QString recipes = db::quoted(table);
    writableDishBase().execute(
        "WITH RECURSIVE copy(number) AS (SELECT 2 UNION ALL SELECT number + 1 FROM copy "
        "WHERE number < 10000) INSERT INTO " +
        recipes + " SELECT recipe.* FROM " + recipes + " AS recipe, copy");

    prompts.expectMessage("Невозможно обработать данное число: 10000");
    EXPECT_EQ(mDi::trShowDishes(context, "lst1").size(), 9999u);
    EXPECT_EQ(prompts.last().text, "Невозможно обработать данное число: 10000\nДлина больше 4");
    EXPECT_EQ(prompts.last().title, "Ориманта");
}

} // namespace
} // namespace orimanta
