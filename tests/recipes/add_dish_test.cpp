#include "recipes/add_dish.h"

#include "kitchen.h"
#include "recipes/codec.h"
#include "recipes/dish_price.h"
#include "settings/options.h"

namespace orimanta {
namespace {

using testing::DoubleEq;
using testing::FieldsAre;

constexpr const char* failure = "Ошибка выполнения функции. Описание:";

class AddDish : public test::Kitchen {
protected:
    std::optional<int> add(const QString& name = "Суп")
    {
        order.Dish = name;
        return mMenu::Add_Bludo_To_Menu(context, menu, order);
    }

    const MenuLine& dish() const { return menu.dishAt(menu.storeSize()); }
    const MenuProdLine& line(int position = 1) const { return menu.productLines(dish()).Item(position); }
    std::tuple<double, double, double> grossNetCost(int position = 1) const
    {
        return {line(position).Brutto, line(position).Netto, line(position).cost()};
    }
    double price() const
    {
        return Function::Calc_Price_Bludo(context, menu, dish().storeIndex(), dish().markup());
    }

    void makeSeasonal(const db::Value& march) const
    {
        context.productBase().execute(
            "UPDATE dt010 SET l72 = 1, [Потери2] = 10, [Потери3] = ? WHERE [Код] = ?", {march, carrot});
    }

    const int carrot = addProduct("Морковь", 50);
    ComposedMenu menu{{"Завтрак", "Обед"}};
    DishOrder order{.RecipeTable = table, .MenuSlot = 2, .IdReal = diningRoom};
};

TEST_F(AddDish, CostsEveryProductForTheRequestedYield)
{
    addRecipe("Суп", {header("80/20", {{"l3", "17"}}),
                      product(carrot, "100", "80"),
                      {{"l15", "pfx1"}, {"l13", "bld1"}, {"l17", "9"}},
                      product(carrot, "12.5", "10", {{"l13", "pfx1"}})});
    order.PortionYield = "150/50";
    order.IdReal = addPoint("Кафе", 10);
    order.Margin = 20;

    ASSERT_EQ(add(), 1);

    EXPECT_EQ(menu.dishes(2).Count(), 1);
    EXPECT_THAT(std::tuple(dish().FullName, dish().out, dish().dishNumber(), dish().origin(),
                           dish().compositionText()),
                FieldsAre("Суп", "150/50", "17", table, ""));
    ASSERT_EQ(menu.productLines(1).Count(), 2);
    EXPECT_THAT(grossNetCost(1), FieldsAre(200, 160, DoubleEq(11)));
    EXPECT_THAT(grossNetCost(2), FieldsAre(25, 20, DoubleEq(1.375)));
    EXPECT_THAT(std::tuple(line(2).productCode(), line(2).ShortName, line(2).dishName(), line(2).out,
                           line(2).collection()),
                FieldsAre(carrot, "Морковь", "Суп", "150/50", collection));
    EXPECT_THAT(line(2).registration(), FieldsAre("1", "1", 1, "05.03.2026", "0:00:00"));
    EXPECT_DOUBLE_EQ(price(), 14.85);
}

TEST_F(AddDish, WithoutAYieldTakesTheRecipesOwn)
{
    addRecipe("Суп", {header("250/10"), product(carrot, "100", "80")});
    order.RegisterCard = false;
    for (const char* yield : {"", "0", "много"}) {
        order.PortionYield = yield;
        ASSERT_TRUE(add());
        EXPECT_EQ(dish().out, "250/10");
        EXPECT_EQ(line().Brutto, 100);
        EXPECT_EQ(line().registration(), CardRegistration());
    }
    EXPECT_EQ(menu.storeSize(), 3);
    EXPECT_EQ(registerSize(), 0);
}

TEST_F(AddDish, ACostThatOverflowsIsReportedAndNeverBecomesAPrice)
{
    addRecipe("Суп", {header("1"), product(carrot, "1e300", "80")});
    settings.save(option::GlobalNac, "1e300");
    prompts.expectMessage("Переполнение");
    ASSERT_TRUE(add());
    EXPECT_EQ(price(), 0);
}

TEST_F(AddDish, ARefusedDishLeavesNoTrace)
{
    addRecipe("Суп", {header("100"), product(carrot, "1", "1")});
    addRecipe("Без заголовка", {product(carrot, "1", "1")});
    addRecipe("Без выхода", {header(""), product(carrot, "1", "1")});
    addRecipe("Нулевой выход", {header("0"), product(carrot, "1", "1")});
    addRecipe("Без продуктов", {header("100")});
    ASSERT_TRUE(add());

    const std::pair<DishOrder, const char*> cases[]{
        {{"Без заголовка", table}, "Ошибка в блюде.\nВозможно для данной рецептуры не указан выход"},
        {{"Без выхода", table}, "Ошибка в блюде."},
        {{"Нулевой выход", table},
         "Невозможно определить выход данной рецептуры\nfrmMenu\nAdd_Bludo_To_Menu"},
        {{"Без продуктов", table}, "В блюде нет продуктов!\nДобавление невозможно"},
        {{"Суп", "[Рецепты пробы] --"}, "\nmMenu\nAdd_Bludo_To_Menu\nКод: 3078"},
        {{"Суп", table, "", 3}, "Код: 9"},
    };
    for (const auto& [refused, message] : cases) {
        prompts.expectMessage(message);
        EXPECT_FALSE(mMenu::Add_Bludo_To_Menu(context, menu, refused)) << message;
    }
    settings.save(option::TextKey, "1000");
    prompts.expectMessage("TextKey");
    EXPECT_FALSE(add());

    EXPECT_TRUE(menu.dishes(1).empty());
    EXPECT_EQ(menu.dishes(2).Count(), 1);
    EXPECT_EQ(menu.storeSize(), 1);
    EXPECT_EQ(registerSize(), 1);
}

TEST_F(AddDish, EndingTheProgramAtAMalformedValueLeavesNoHalfDish)
{
    addRecipe("Суп", {header("100"), product(carrot, "1", "1")});
    writableDishBase().execute("UPDATE [Рецепты пробы] SET l21 = 'Морковь'");
    prompts.expectQuestion("Внутренняя ошибка", false);

    EXPECT_THROW(add(), ProgramExit);

    EXPECT_FALSE(menu.hasDishes());
    EXPECT_TRUE(menu.productLines(1).empty());
}

TEST_F(AddDish, AZeroGrossWeightFallsBackOnTheNetWeight)
{
    addRecipe("Суп", {header("100"), product(carrot, "0", "0"), product(carrot, "0", "50"),
                      product(carrot, "", "30")});
    const QString zeroGross =
        "Для компонента:Морковь столовая\nзакладка по брутто равна нулю, калькуляция невозможна!\n\n\nКод: 0";
    const QString fallBack = "Масса брутто приравнена к массе нетто!";
    prompts.expectMessage(zeroGross);
    prompts.expectMessage(zeroGross);
    prompts.expectMessage(fallBack);
    prompts.expectMessage(QString(failure) +
                          "В рецептуре не указана масса брутто.\nПродукт: Морковь столовая");
    prompts.expectMessage(zeroGross);
    prompts.expectMessage(fallBack);

    ASSERT_TRUE(add());

    EXPECT_THAT(grossNetCost(1), FieldsAre(0, 0, 0));
    EXPECT_THAT(grossNetCost(2), FieldsAre(50, 50, DoubleEq(2.5)));
    EXPECT_THAT(grossNetCost(3), FieldsAre(30, 30, DoubleEq(1.5))) << "an absent gross weight is reported";
    EXPECT_EQ(prompts.last().icon, Icon::information);
}

TEST_F(AddDish, WhatCannotBeReadIsReportedByNameAndSpoilsNothingElse)
{
    const int salt = addProduct({.fullName = "Соль"}, {.price = 10, .unit = piece});
    costingSql("UPDATE dt105 SET Koef = NULL WHERE ID = ?", {piece});
    makeSeasonal(40);
    addRecipe("Суп", {header("100"), product(salt, "5", "5", {{"l21", "Соль"}}), product(carrot, "100", "?"),
                      product(carrot, "100", "80")});
    prompts.expectMessage("«?».\nПродукт: Морковь столовая");
    prompts.expectMessage("не задан коэффициент.\nПродукт: Соль");

    ASSERT_TRUE(add());

    EXPECT_THAT(grossNetCost(2), FieldsAre(100, 0, 5)) << "an unread net weight must not zero the gross";
    EXPECT_THAT(grossNetCost(3), FieldsAre(200, 80, 10));
}

TEST_F(AddDish, ASeasonalProductFollowsThisMonthsRetention)
{
    addRecipe("Суп", {header("100"), product(carrot, "100", "80")});
    const struct {
        db::Value retention;
        const char* message;
        double gross, cost;
    } cases[]{
        {40, nullptr, 200, 10},
        {100, nullptr, 80, 4},
        {0,
         "Для продукта: Морковь столовая в базе установлена сохранность 100%\nКорректировка массы брутто завершена ошибкой",
         80, 4},
        {{}, "Для продукта: Морковь столовая\nИмеется нулевое значение выхода\nfrmMenu", 100, 5},
    };
    for (const auto& each : cases) {
        makeSeasonal(each.retention);
        if (each.message)
            prompts.expectMessage(each.message);
        ASSERT_TRUE(add());
        EXPECT_THAT(grossNetCost(), FieldsAre(each.gross, 80, DoubleEq(each.cost)));
    }
}

TEST_F(AddDish, AMissingMonthOrProductLeavesTheLineUnchanged)
{
    addRecipe("Суп", {header("100"), product(carrot, "100", "80")});
    makeSeasonal(40);
    context.productBase().execute("ALTER TABLE dt010 DROP COLUMN [Потери3]");
    prompts.expectMessage(failure);
    ASSERT_TRUE(add());
    EXPECT_THAT(grossNetCost(), FieldsAre(100, 80, 5));

    context.productBase().execute("DELETE FROM dt010 WHERE [Код] = ?", {carrot});
    ASSERT_TRUE(add());
    EXPECT_THAT(grossNetCost(), FieldsAre(100, 80, 5));
}

TEST_F(AddDish, ASeasonalProductWithoutANetWeightIsReportedAndKeepsItsCost)
{
    addRecipe("Суп", {header("100"), product(carrot, "100", "80")});
    makeSeasonal(40);
    for (const db::Value& none : {db::Value(), db::Value("0")}) {
        writableDishBase().execute("UPDATE [Рецепты пробы] SET l18 = ?", {none});
        prompts.expectMessage("не указана масса нетто.\nПродукт: Морковь столовая");
        ASSERT_TRUE(add());
        EXPECT_THAT(grossNetCost(), FieldsAre(100, 0, 5));
    }
}

TEST_F(AddDish, AnOptionThatIsNoNumberIsNamedAndStaysOff)
{
    addRecipe("Суп", {header("100"), product(carrot, "101", "80")});
    for (const Option& option : {option::bLongPrice, option::bShowFullHS}) {
        settings.save(option, "True");
        prompts.expectMessage(QString(option.key) + " не является числом");
        ASSERT_TRUE(add());
        EXPECT_DOUBLE_EQ(price(), 5.05);
        EXPECT_EQ(dish().compositionText(), "");
        settings.remove(option);
    }
}

TEST_F(AddDish, WholeRoublePricesAdjustTheMarkup)
{
    settings.save(option::bLongPrice, "1");
    const struct {
        const char* grams;
        double markup, price;
        double newMarkup;
    } cases[]{{"1908", 15, 110, 15.304}, {"2250", 0, 112, -0.444}, {"2270", 0, 114, 0.441}};
    for (const auto& each : cases) {
        addRecipe(each.grams, {header("100"), product(carrot, each.grams, "1")});
        order.Margin = each.markup;
        ASSERT_TRUE(add(each.grams));
        EXPECT_NEAR(price(), each.price, 1e-9);
        EXPECT_NEAR(dish().markup(), each.newMarkup, 5e-4);
    }

    addRecipe("Вода", {header("100"), product(addProduct("Вода", 0), "100", "100")});
    order.Margin = 15;
    prompts.expectMessage("Код: 11");
    ASSERT_TRUE(add("Вода"));
    EXPECT_EQ(dish().markup(), 15);
}

TEST_F(AddDish, AnOverflowingRegisterStopsTheCostingButKeepsTheDish)
{
    addRecipe("Суп", {header("100"), product(carrot, "101", "80"), product(carrot, "1", "1")});
    costingSql("INSERT INTO [Реестр_Калькуляций] ([Код]) VALUES (32000)");
    settings.save(option::bLongPrice, "1");
    prompts.expectMessage("Индексы калькуляционных карт переполнились!\nНеобходимо очистить таблицу "
                          "Реестр_Калькуляций (стереть все записи), затем сжать и восстановить базу");

    ASSERT_TRUE(add());

    EXPECT_THAT(line(1).registration(), FieldsAre("1", "1", 0, "", ""));
    EXPECT_EQ(line(2).registration(), CardRegistration());
    EXPECT_EQ(dish().markup(), 0);
}

TEST_F(AddDish, ABrokenCompositionGivesAPricedDishWithoutText)
{
    settings.save(option::bShowFullHS, "1");
    const Row keepsAll = header("100", {{"l23", QStringList(10, "100").join("<Str>")}});
    const Row nourishing = product(carrot, "100", "80", {{"l23", countingList(10).join("<Str>")}});
    addRecipe("Суп", {keepsAll, nourishing});
    addRecipe("Круг",
              {keepsAll, nourishing, {{"l15", "pfx1"}, {"l13", "pfx2"}}, {{"l15", "pfx2"}, {"l13", "pfx1"}}});
    addRecipe("Обрывок", {keepsAll, nourishing, product(carrot, "1", "1", {{"l23", "1<Str>2"}})});
    order.PortionYield = "200";

    ASSERT_TRUE(add());
    EXPECT_EQ(dish().compositionText(), "4,0;10,0;34,0;241");
    for (const char* name : {"Круг", "Обрывок"}) {
        prompts.expectMessage(failure);
        ASSERT_TRUE(add(name));
        EXPECT_EQ(dish().compositionText(), "");
        EXPECT_EQ(line().cost(), 10);
    }
}

} // namespace
} // namespace orimanta
