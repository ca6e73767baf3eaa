#include "recipes/pricing.h"

#include "kitchen.h"
#include "recipes/dish_price.h"
#include "recipes/points_of_sale.h"
#include "settings/options.h"

namespace orimanta {
namespace {

using test::FailsWith;

class Pricing : public test::Kitchen {
protected:
    double price(const PriceTerms& terms = {}) const
    {
        return Продукты::Get_Price_Prod(context, turnip, terms);
    }

    void addPriceRow(int supplier, const db::Value& unit, double roubles) const
    {
        costingSql("INSERT INTO dt102 (KodProd, ID_Sel, EdI, Price) VALUES (?, ?, ?, ?)",
                   {turnip, supplier, unit, roubles});
    }

    const int turnip = addProduct({.fullName = "Репа"}, {.price = 50, .markup = 10});
};

TEST_F(Pricing, StacksTheMarkups)
{
    const int point = addPoint("Кафе", 2.5);
    addMarkup(turnip, point, 20);
    addMarkup(turnip, point, 90); // only the first rule counts
    settings.save(option::GlobalNac, "5");

    EXPECT_DOUBLE_EQ(price({.IdReal = point}), 0.070686);
    EXPECT_DOUBLE_EQ(price({.WithNac = false, .IdReal = point}), 0.06426);
    EXPECT_DOUBLE_EQ(price({.WithUnitKoef = false}), 57.75);
}

TEST_F(Pricing, APointRuleIsWorkedOutForTheWholeChain)
{
    const int point = addPoint("Кафе", 2.5);
    addMarkup(turnip, point, 90);
    settings.save(option::GlobalNac, "5");
    const ProductPricer pricer(context, {.IdReal = point});

    const std::optional<UnruledPrice> unruled = pricer.withoutPointRule(turnip);
    ASSERT_TRUE(unruled);
    costingSql("UPDATE dt102 SET Nac = ? WHERE KodProd = ? AND ID_Real = ?",
               {unruled->ruleFor(80), turnip, point});
    EXPECT_DOUBLE_EQ(pricer.price(turnip) * 1000, 80) << "per kilogram, as the price row counts";

    costingSql("UPDATE dt102 SET Price = 0 WHERE KodProd = ? AND ID_Sel > 0", {turnip});
    EXPECT_THAT([&] { pricer.withoutPointRule(turnip)->ruleFor(80); }, FailsWith(ErrorCode::divisionByZero));
    addPriceRow(1, kilogram, 60);
    EXPECT_FALSE(pricer.withoutPointRule(turnip).has_value());
}

TEST_F(Pricing, OnePricerGivesEachProductTheFactorOfItsOwnUnit)
{
    const int milk = addProduct({.fullName = "Молоко"}, {.price = 80, .unit = litre});
    costingSql("UPDATE dt105 SET Koef = 0.5 WHERE ID = ?", {litre});
    const ProductPricer pricer(context, {});
    for (const auto& [product, expected] : {std::pair{turnip, 0.055}, {milk, 40.0}, {turnip, 0.055}})
        EXPECT_DOUBLE_EQ(pricer.price(product), expected) << product;
}

TEST_F(Pricing, ThePointsMarkupIsAWholePercent)
{
    const int point = addPoint("Кафе");
    const std::pair<db::Value, double> cases[]{
        {"3.5", 52}, {"4,5", 52}, {"4,6", 52.5}, {"много", 50}, {{}, 50}};
    for (const auto& [markup, expected] : cases) {
        costingSql("UPDATE dt103 SET l2 = ? WHERE ID = ?", {markup, point});
        EXPECT_EQ(price({.WithNac = false, .IdReal = point, .WithUnitKoef = false}), expected);
    }
}

TEST_F(Pricing, NeedsExactlyOneLiveSupplierRow)
{
    constexpr int market = 77, gone = 99;
    costingSql("INSERT INTO dt101 (ID, l1) VALUES (?, 'Рынок')", {market});
    addPriceRow(gone, kilogram, 70);
    addPriceRow(market, gone, 80);
    EXPECT_DOUBLE_EQ(price(), 0.055);
    EXPECT_EQ(price({.IdSel = market}), 80) << "a missing unit has the factor 1";

    addPriceRow(market, kilogram, 60);
    EXPECT_EQ(price(), 0);
    EXPECT_DOUBLE_EQ(price({.IdSel = 1}), 0.055);

    costingSql("DELETE FROM dt102 WHERE KodProd = ? AND ID_Sel <> ?", {turnip, gone});
    EXPECT_DOUBLE_EQ(price(), 0.07) << "a lone row counts even without its supplier";

    addPriceRow(market, {}, 90);
    EXPECT_EQ(price(), 90) << "a row without a unit is live, with the factor 1";
}

TEST_F(Pricing, Code0IsProduct1)
{
    costingSql("DELETE FROM dt102 WHERE KodProd = 1");
    costingSql("UPDATE dt102 SET KodProd = 1 WHERE KodProd = ?", {turnip});
    EXPECT_DOUBLE_EQ(Продукты::Get_Price_Prod(context, 0, {}), 0.055);
    EXPECT_EQ(price(), 0);
}

TEST_F(Pricing, BrokenFactorsAreErrors)
{
    costingSql("UPDATE dt105 SET Koef = NULL");
    for (const bool perGram : {true, false})
        EXPECT_THAT([&] { price({.WithUnitKoef = perGram}); }, FailsWith(ErrorCode::invalidNull)) << perGram;
    settings.save(option::GlobalNac, "пять");
    EXPECT_THAT([&] { price(); }, FailsWith(ErrorCode::typeMismatch));
}

using PointsOfSale = test::Kitchen;

TEST_F(PointsOfSale, AnEntryStandsForItsPointWhateverIsDeleted)
{
    costingSql("DELETE FROM dt103");
    const int yard = addPoint("Ярмарка");
    const int cafe = addPoint("Кафе");
    EXPECT_EQ(mReal::Fill_Real_List(context), (std::vector<PointOfSale>{{yard, "Ярмарка"}, {cafe, "Кафе"}}));

    costingSql("DELETE FROM dt103 WHERE ID = ?", {yard});
    EXPECT_EQ(mReal::Get_Real_ID(context, cafe), cafe);
    EXPECT_EQ(mReal::Get_Real_Name(context, cafe), "Кафе");
    EXPECT_EQ(mReal::Get_Real_Name(context, yard), "");
    for (const std::optional<int> chosen : {std::optional(yard), {}}) {
        prompts.expectMessage("Ошибка, точка реализации отсутствует в списке");
        EXPECT_EQ(mReal::Get_Real_ID(context, chosen), std::nullopt);
    }

    costingSql("DELETE FROM dt103");
    prompts.expectMessage("Нет точек реализации\nПеред работой необходимо их добавить");
    EXPECT_TRUE(mReal::Fill_Real_List(context).empty());
    EXPECT_EQ(prompts.last().title, "Точки реализации");
}

class DishPrice : public test::Kitchen {
protected:
    void addLine(int code, double gross, double cost)
    {
        MenuProdLine& line = menu.productLines(1).Add();
        line.setProductCodeText(QString::number(code));
        line.Brutto = gross;
        line.setCost(cost);
    }
    double price(double markup, int index = 1) const
    {
        return Function::Calc_Price_Bludo(context, menu, index, markup);
    }

    ComposedMenu menu{{"Основное меню"}};
};

TEST_F(DishPrice, AddsTheMarkupAndThenVat)
{
    EXPECT_EQ(price(20), 0);
    EXPECT_EQ(price(20, 2), 0);
    addLine(9001, 100, 12.5);
    addLine(9002, 100, 7.5);
    EXPECT_EQ(price(20), 24);
    EXPECT_EQ(price(-10), 18);

    settings.save(option::bNDS, "1");
    for (const auto& [rate, expected] : {std::pair("10", 26.4), {"0", 24}, {"нет", 24}}) {
        settings.save(option::dNDS, rate);
        EXPECT_DOUBLE_EQ(price(20), expected);
        EXPECT_EQ(vatRate(settings).has_value(), expected != 24);
    }

    settings.save(option::bNDS, "True");
    EXPECT_THAT([&] { price(20); }, FailsWith(ErrorCode::typeMismatch)) << "never silently without VAT";
}

TEST_F(DishPrice, APieceProductCountsItsPieces)
{
    settings.save("Перевод", "egg", "9001;50;1");
    restart();
    addLine(9001, 120, 6);
    EXPECT_DOUBLE_EQ(price(0), 0.12);

    addLine(9001, 0, 6);
    EXPECT_THAT([&] { price(0); }, FailsWith(ErrorCode::divisionByZero));
}

} // namespace
} // namespace orimanta
