/*
 * Checks the starter data by costing its dishes as the program does. cost puts one dish into a
 * fresh menu and returns its line, products and price; expectPlausibleDish holds these against
 * broad limits, and expectPlausibleDishes does so for each listed recipe of each collection. The
 * last test writes products and recipes of its own, whose figures can be worked out by hand.
 */
#include "canteen/canteen.h"
#include "recipes/add_dish.h"
#include "recipes/dish_lists.h"
#include "recipes/dish_price.h"
#include "settings/options.h"
#include "util/regional.h"
#include "util/yields.h"

namespace orimanta {
namespace {

using test::Canteen;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// Any message fails a test, since the canteen's prompts expect none.
class StarterData : public testing::Test {
protected:
    struct Costed {
        MenuLine dish;
        ProductLines lines;
        double price = 0;
    };

    Costed cost(const QString& table, const QString& dish, int point = Canteen::diningRoom) const
    {
        // A new menu for each call, so no dish costed earlier can influence the result. value()
        // throws when the dish could not be added.
        ComposedMenu menu(canteen.MenuTypes);
        const int index = mMenu::Add_Bludo_To_Menu(
                              canteen.context, menu,
                              {.Dish = dish, .RecipeTable = table, .IdReal = point, .RegisterCard = false})
                              .value();
        return {menu.dishAt(index), menu.productLines(index),
                Function::Calc_Price_Bludo(canteen.context, menu, index, 0)};
    }

    void expectPlausibleDish(const QString& table, const QString& name) const
    {
        // Names the dish in a failure, since the limits below are the same for each.
        SCOPED_TRACE(name.toStdString());
        const Costed costed = cost(table, name);
        for (const MenuProdLine& line : costed.lines)
            EXPECT_GT(line.cost(), 0) << qPrintable(line.FullName);
        EXPECT_THAT(costed.price, AllOf(Gt(3), Lt(200)));
        // Sweet tea has a quarter of a kilocalorie to the gram, a bun three.
        const double perGram =
            toNumber(costed.dish.compositionText()) / Base_Func_KV::Sum_Out(costed.dish.out);
        // Needs the option bShowECOnly, which the callers switch on: toNumber takes the
        // composition as a single number, and a text of four figures, as in the last test, is
        // none. A dish of 250 g with 100 kcal gives 0.4.
        EXPECT_THAT(perGram, AllOf(Gt(0.2), Lt(4)));
    }

    /// Gives the number of dishes.
    int expectPlausibleDishes() const
    {
        int count = 0;
        for (const Collection& collection : listCollections(canteen.context))
            for (const ListedRecipe& recipe : listRecipes(canteen.context, collection.table)) {
                expectPlausibleDish(collection.table, recipe.name);
                ++count;
            }
        return count;
    }

    Canteen canteen;
};

TEST_F(StarterData, EveryDishCostsSilentlyInEveryMonth)
{
    canteen.settings.save(option::bShowECOnly, "1");
    // Goes through the year because products can have figures that differ by month, like the
    // twelve values given to the turnip below.
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        canteen.clock.set({2026, month, 15});
        // The lower bound keeps the test from passing on empty lists, where no dish would be
        // checked.
        EXPECT_GE(expectPlausibleDishes(), 25);
    }
}

TEST_F(StarterData, TheAdditionalBasesCostSilentlyAndDifferently)
{
    canteen.settings.save(option::bShowECOnly, "1");
    // The table is looked up once, while the standard bases are in use; mashPrice then costs the
    // same recipe after each switch.
    const QString sideDishes = findCollection(canteen.context, "Гарниры").value().table;
    const auto mashPrice = [&] { return cost(sideDishes, "Пюре картофельное с маслом").price; };
    const double standard = mashPrice();

    canteen.bases.switchTo(BaseKind::products, Canteen::additionalProductBase);
    const double withPeeledPotatoes = mashPrice();
    EXPECT_LT(withPeeledPotatoes, standard);

    // The additional product base stays in use, so the price is compared with the one before this
    // switch and the difference comes from the costing base alone.
    canteen.bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    EXPECT_NE(mashPrice(), withPeeledPotatoes);
    EXPECT_GT(expectPlausibleDishes(), 0);

    // With other dishes in use the table found above no longer serves, so the collections are
    // listed anew.
    canteen.bases.switchTo(BaseKind::dishes, Canteen::additionalDishBase);
    EXPECT_GT(expectPlausibleDishes(), 0);
}

TEST_F(StarterData, WrittenRowsReadBackAsTheirFigures)
{
    canteen.settings.save(option::bShowFullHS, "1");
    const int meat = canteen.addProduct("Вырезка", 500, {.protein = 20, .fat = 10});
    // 50 for each month halves the product: the 200 g net in the recipe need 200 / 0.5 = 400 g,
    // whatever its gross figure of 250 g says.
    const int turnip = canteen.addProduct(
        {.fullName = "Репа", .nutrients = {.sugars = 10, .starch = 5}, .months = std::vector(12, 50.0)},
        {.price = 40, .markup = 25});
    const int cafe = canteen.addPoint("Кафе", 10);
    canteen.addMarkup(meat, cafe, 20);
    // The nutrient figures are the percentages kept, and they multiply through the nested recipes:
    // protein 50 % here and 80 % in the filling, fat 100 % and 50 %.
    const data::Recipe mince{"Фарш", "80", {{meat, 125, 100}}, {}, {.protein = 50, .fat = 100}};
    const data::Recipe filling{"Начинка", "80", {}, {mince}, {.protein = 80, .fat = 50}};
    const QString table =
        canteen.addCollection("Проба", {{"Репа с мясом", "200/80", {{turnip, 250, 200}}, {filling}}});
    canteen.restart();

    // In figures: 0.4 kg at 50 is 20 and 0.125 kg at 600 is 75; 95 with the point's 10 % makes
    // 104.5.
    const Costed costed = cost(table, "Репа с мясом", cafe);
    // 400 g of turnip at 40 + 25 % and 125 g of meat at 500 + 20 %, all with the point's 10 %.
    EXPECT_NEAR(costed.price, (20 + 75) * 1.1, 1e-9);
    // 100 g of meat hold 20 g of protein, of which 0.5 × 0.8 leaves 8, and 10 g of fat, of which 5
    // stay. 200 g of turnip give 2 × (10 + 5) = 30 g of carbohydrates.
    EXPECT_EQ(costed.dish.compositionText(), "8,0;5,0;30,0;194");
}

} // namespace
} // namespace orimanta
