/*
 * Corrects product prices, dish prices and yields from the keyboard and follows each new value
 * into the tree, the menu lines and the price table dt102. A product correction ends up either in
 * the supplier's row (ID_Sel > 0) or in a rule for the point of sale (ID_Real), depending on the
 * markups in force, and many checks tell these two apart. The tests set prices and markups first,
 * add dishes so that lines are costed from them, and then type the correction. Refused input must
 * leave both the menu and the table as they were.
 */
#include "composer_fixture.h"

#include "recipes/pricing.h"
#include "support/files.h"

namespace orimanta::test {
namespace {

using testing::ElementsAre;

struct Corrections : ComposerTest {
    // Selects the node, scripts the input and, if given, the refusal that follows it, and only
    // then presses the key. The allShown() check makes a prompt that never appeared fail here
    // rather than in a later step. An empty optional stands for an input that returns no text.
    void answer(const QString& node, Qt::Key key, const QString& prompt, const std::optional<QString>& text,
                const QString& refusal = {})
    {
        selectInMenu(node);
        prompts.expectInput(prompt, text);
        if (!refusal.isEmpty())
            prompts.expectMessage(refusal);
        press(tree(), key);
        EXPECT_TRUE(prompts.allShown());
    }

    void correctMeat(const std::optional<QString>& text, const QString& refusal = {})
    {
        // The prompt text stops before the unit, because the unit depends on the product's row:
        // "кг" by default, "100 г" in the test that changes it.
        answer("Мясо", Qt::Key_Return, "Введите новую цену за ", text, refusal);
    }

    /// What meat costs at the point now, as every dish added there is costed.
    double meatPerKilogram(int point) const
    {
        // The price comes back per gram, so 0.5 for meat at 500 a kilogram; the factor turns it
        // into the figure that the prompt shows.
        return Продукты::Get_Price_Prod(canteen.context, meat, {.IdReal = point}) * 1000;
    }

    double ofMeat(const QString& value, const QString& rows) const
    {
        // Both the value and the row condition are pasted into the query as SQL, so a caller can
        // ask for a column or an aggregate. "1" as the condition takes in all rows of meat.
        return number(
            QString("SELECT %1 FROM dt102 WHERE KodProd = %2 AND %3").arg(value).arg(meat).arg(rows));
    }
};

TEST_F(Corrections, UnmarkedProductGetsANewSupplierPriceInEveryDish)
{
    open();
    addFourDishes();
    correctMeat("600");

    EXPECT_EQ(prompts.last().text, "Введите новую цену за кг");
    EXPECT_EQ(prompts.last().initial, "500");
    EXPECT_EQ(prompts.last().answer, Answer::number);
    // Борщ holds 100 g of beet at 40 and 50 g of meat at 600, 4 + 30 = 34; Рагу holds 100 g of
    // meat and 50 g of beet, 60 + 2 = 62. Уха has no meat and keeps its price.
    EXPECT_THAT(shownDishes(),
                ElementsAre("Борщ [34,00] [250/10]", "Рагу [62,00] [100]", "Уха [30,00] [200]"));
    EXPECT_THAT(shownDishes(2), ElementsAre("Рагу [62,00] [100]"));
    EXPECT_EQ(ofMeat("Price", "ID_Sel > 0"), 600);
    // A single row for meat means that the correction went into the supplier's price and added no
    // rule for the point.
    EXPECT_EQ(ofMeat("COUNT(*)", "1"), 1);
}

TEST_F(Corrections, MarkedUpProductGetsOneRuleForThePointOfSale)
{
    canteen.settings.save(option::GlobalNac, "10");
    open();
    addDish("Вторые", "Рагу");
    correctMeat("600");
    // The prompt starts from the price with the global markup, 500 + 10 % = 550.
    EXPECT_EQ(prompts.last().initial, "550");
    EXPECT_DOUBLE_EQ(meatPerKilogram(Canteen::diningRoom), 600) << "the global markup is not stacked on it";

    correctMeat("750");
    EXPECT_DOUBLE_EQ(meatPerKilogram(Canteen::diningRoom), 750);
    // The second correction must replace the rule left by the first, not add another one for the
    // same point and day.
    EXPECT_EQ(ofMeat("COUNT(*)", "ID_Real = 1 AND EdI = 1 AND [Date] LIKE '2026-03-05%'"), 1);
    EXPECT_EQ(ofMeat("Price", "ID_Sel > 0"), 500);
    // Meat costs 75 at the corrected 750, while beet still takes the global markup: 50 g at 44 a
    // kilogram is 2,20, together 77,20.
    EXPECT_THAT(shownDishes(), ElementsAre("Рагу [77,20] [100]"));
}

TEST_F(Corrections, ACorrectedPriceHoldsOverEveryMarkupBeneathIt)
{
    writeFile(canteen.config.templatePath("calc.xlt"), {});
    canteen.settings.update("Calc", {{"GlobalNac", "10"}, {"dKoefPrice", "1000"}});
    const int cafe = canteen.addPoint("Кафе", 5);
    // The rule of 30 for this point, the 20 on the supplier's row and the global 10 all lie
    // beneath the correction, and none of them may be added to the typed 1000.
    canteen.addMarkup(meat, cafe, 30);
    canteen.context.costingBase().execute("UPDATE dt102 SET Nac = 20 WHERE KodProd = ? AND ID_Sel > 0",
                                          {meat});
    open();
    press(points(), Qt::Key_End);
    ASSERT_EQ(points()->currentText(), "Кафе");
    addDish("Вторые", "Рагу");
    correctMeat("1000");
    addDish("Первые", "Борщ");

    EXPECT_NEAR(meatPerKilogram(cafe), 1000, 1e-9);
    EXPECT_EQ(ofMeat("COUNT(*)", QString("ID_Real = %1").arg(cafe)), 1);
    // Meat is the first product of Рагу, which was in the menu during the correction, and the
    // second of Борщ, which was added after it. Both lines must come to the same price per
    // kilogram.
    const MenuProdLine& corrected = menu.productLines(1).Item(1);
    const MenuProdLine& addedLater = menu.productLines(2).Item(2);
    for (const MenuProdLine* line : {&corrected, &addedLater})
        EXPECT_NEAR(line->cost() / line->Brutto * 1000, 1000, 1e-9) << line->FullName.toStdString();

    save();
    const QString saved = QString("FROM Menu WHERE KodProd = %1").arg(meat);
    EXPECT_EQ(number("SELECT COUNT(*) " + saved), 2);
    // The lowest and the highest price both being 1000 proves it for the two saved rows at once.
    EXPECT_NEAR(number("SELECT MIN(Price / Brutto * 1000) " + saved), 1000, 1e-9);
    EXPECT_NEAR(number("SELECT MAX(Price / Brutto * 1000) " + saved), 1000, 1e-9);

    selectInMenu("Борщ");
    pickFromPopup(tree(), {"Экспорт калькуляции", "Excel"});
    const MemorySheet card = office.shown().back().sheet();
    ASSERT_EQ(card.text("B9"), "Мясо");
    EXPECT_NEAR(card.number("J9"), 1000, 1e-9);
}

TEST_F(Corrections, TheSuppliersPriceChangesWhereThePresentPricingLeavesItAsItIs)
{
    // The menu's line of meat, at 500 a kilogram, may be older than the prices and markups now.
    const struct {
        const char* name;
        const char* markupOfTheLine; ///< the global one when the dish was added
        const char* markupNow;
        double priceNow;       ///< the supplier's
        double suppliersPrice; ///< after the correction to 660
    } cases[] = {{"a price of 0 under a markup", "0", "10", 0, 600},
                 {"a markup that came after the line", "0", "10", 500, 500},
                 {"a markup that has gone since the line", "10", "0", 500, 660}};
    // What counts is the pricing at the moment of correction, not the one the line was made with.
    // In the first case the supplier's price becomes 600, since 600 + 10 % = 660. In the second
    // the present markup already changes the price, so a rule takes the 660 and the supplier's 500
    // stays. In the third no markup is left, and 660 goes straight to the supplier.
    for (const auto& [name, markupOfTheLine, markupNow, priceNow, suppliersPrice] : cases) {
        SCOPED_TRACE(name);
        canteen.settings.save(option::GlobalNac, markupOfTheLine);
        menu = ComposedMenu{};
        open();
        addDish("Вторые", "Рагу");
        canteen.settings.save(option::GlobalNac, markupNow);
        canteen.context.costingBase().execute("UPDATE dt102 SET Price = ? WHERE KodProd = ? AND ID_Sel > 0",
                                              {priceNow, meat});
        correctMeat("660");

        EXPECT_DOUBLE_EQ(meatPerKilogram(Canteen::diningRoom), 660);
        EXPECT_DOUBLE_EQ(ofMeat("Price", "ID_Sel > 0"), suppliersPrice);
        // A rule left for the point would take part in the pricing of the next case.
        canteen.context.costingBase().execute("DELETE FROM dt102 WHERE KodProd = ? AND ID_Real > 0", {meat});
        window->closeWindow();
        settle();
    }
}

TEST_F(Corrections, PriceIsPerTheUnitThatThePromptNames)
{
    const db::Database base = canteen.context.costingBase();
    base.execute("INSERT INTO dt105 (ID, Pref, Koef) VALUES (50, '100 г', 0.01)");
    // With a factor of 0.01 to the gram, a price of 70 per 100 g makes 100 g of meat cost 70, and
    // 50 g of beet add 2.
    base.execute("UPDATE dt102 SET EdI = 50, Price = 0 WHERE KodProd = ?", {meat});
    open();
    addDish("Вторые", "Рагу");

    correctMeat("70");
    EXPECT_THAT(shownDishes(), ElementsAre("Рагу [72,00] [100]"));
    correctMeat("80");
    EXPECT_EQ(prompts.last().initial, "70");
    EXPECT_THAT(shownDishes(), ElementsAre("Рагу [82,00] [100]"));
    EXPECT_EQ(ofMeat("Price", "ID_Sel > 0"), 80);
}

TEST_F(Corrections, RefusedProductPriceChangesNothing)
{
    open();
    addDish("Вторые", "Рагу");
    correctMeat(std::nullopt, "Необходимо указать число!");
    correctMeat("0", "Не допускается значения 0");
    // The difference from 500 is too small to count as a change, so no correction is made.
    correctMeat("500,0000000001", "Значение не изменено!");

    canteen.context.costingBase().execute("UPDATE dt102 SET Price = 0 WHERE KodProd = ?", {meat});
    canteen.addMarkup(meat, Canteen::diningRoom, 10);
    correctMeat("600", "frmMenu\nPrice_Prod_Correct");
    EXPECT_EQ(ofMeat("Nac", "ID_Real = 1"), 10) << "no markup on a price of 0 gives 600";

    canteen.context.costingBase().execute("DELETE FROM dt102 WHERE KodProd = ?", {meat});
    // With no price row left the message comes at once, without an input before it. Meat is still
    // selected from the previous correction.
    prompts.expectMessage("Продукт не найден в базе цен!");
    pickFromPopup(tree(), {"Исправление цены продукта"});
    EXPECT_EQ(menu.productLines(1).Item(1).cost(), 50);
}

TEST_F(Corrections, APriceOrYieldThatOverflowsIsRefusedWhole)
{
    open();
    addDish("Вторые", "Рагу");
    correctMeat("1e308", "Переполнение");
    EXPECT_EQ(ofMeat("Price", "ID_Sel > 0"), 500);
    // Each part fits a double, but a yield such as 250/10 is taken as the sum of its parts, and
    // this sum is beyond the range.
    answer("Рагу", Qt::Key_Space, "Введите новый выход", "1e308/1e308", "Переполнение");

    EXPECT_EQ(menu.dish(1, 1).out, "100");
    EXPECT_EQ(menu.productLines(1).Item(1).cost(), 50);
}

TEST_F(Corrections, DishSellsForTheTypedPriceWithVat)
{
    canteen.settings.save(option::bNDS, "1");
    open();
    addDish("Первые", "Уха");
    const QString prompt = "Введите стоимость готового изделия:";

    answer("Уха", Qt::Key_Return, prompt, "дорого", "Цена может быть указана только числом!");
    answer("Уха", Qt::Key_Return, prompt, std::nullopt);
    answer("Уха", Qt::Key_Return, prompt, "70,8");
    // Уха costs 30 and shows 35,40 with VAT, a factor of 1.18. The typed 70,80 is 60 before VAT,
    // which is a markup of 100 % on 30.
    EXPECT_EQ(prompts.last().initial, "35,40");
    EXPECT_EQ(prompts.last().answer, Answer::number);
    EXPECT_EQ(selectedText(), "Уха [70,80] [200]");
    EXPECT_NEAR(menu.dish(1, 1).markup(), 100, 1e-9);

    tree()->select(nullptr);
    prompts.expectMessage("frmMenu\nCorPrice");
    press(tree(), Qt::Key_Return);
}

TEST_F(Corrections, NewYieldScalesLinesTheirYieldsAndTheComposition)
{
    open();
    addDish("Первые", "Борщ");
    menu.dish(1, 1).setCompositionText("белки - 12,3 г, жиры - 4,0 г, калорийность - 206 ккал.");
    const QString prompt = "Введите новый выход";

    answer("Борщ", Qt::Key_Space, prompt, "-5", "Ошибочный выход рецептуры!");
    answer("Борщ", Qt::Key_Space, prompt, "нет");
    answer("Борщ", Qt::Key_Space, prompt, "500/20");

    // 260 is the sum of 250/10, still unchanged after the two rejected answers. 500/20 makes 520,
    // so prices, weights and composition all double.
    EXPECT_EQ(prompts.last().initial, "260");
    EXPECT_EQ(prompts.last().answer, Answer::number);
    EXPECT_THAT(shownDishes(), ElementsAre("Борщ [58,00] [520]"));
    EXPECT_EQ(menu.dish(1, 1).compositionText(), "белки - 24,6 г, жиры - 8,0 г, калорийность - 412 ккал.");
    const MenuProdLine& line = menu.productLines(1).Item(2);
    EXPECT_DOUBLE_EQ(line.Brutto, 100);
    EXPECT_DOUBLE_EQ(line.Netto, 80);
    EXPECT_EQ(line.out, "520");

    // At a yield of 2 the printed figures shrink to about 0,1 and 0,0. Scaling that rounded text
    // back up would not give 12,3 and 4,0, so the exact values have to survive the small yield.
    answer("Борщ", Qt::Key_Space, prompt, "2");
    answer("Борщ", Qt::Key_Space, prompt, "260");
    EXPECT_EQ(menu.dish(1, 1).compositionText(), "белки - 12,3 г, жиры - 4,0 г, калорийность - 206 ккал.");
}

} // namespace
} // namespace orimanta::test
