/*
 * Checks a costing card cell by cell: heading, product rows, totals, markup, VAT and signatures,
 * and how the settings of the section Calc move, rescale or relabel them. cardOf() puts a dish
 * into the menu, has its card made and hands back the sheet. Products start in row 8 by default,
 * and whatever follows moves down with the number of products and with the extra rows for markup
 * and VAT, so the same total has different addresses in different tests.
 */
#include "documents_fixture.h"
#include "recipes/dish_price.h"
#include "reports/card/card_commands.h"
#include "settings/options.h"
#include "util/regional.h"

namespace orimanta::test {
namespace {

class CostingCardTest : public DocumentsTest {
protected:
    // Dishes pile up in variant 1 from call to call, but only the new one is selected for the
    // card. The sheet belongs to the office, and the tests are done with one card before they ask
    // for the next.
    const MemorySheet& cardOf(const Dish& dish)
    {
        reports::Calc_Prev(desk, menu, date, add(dish));
        return lastSheet();
    }
};

TEST_F(CostingCardTest, DefaultCardHoldsHeadingProductsTotalsAndSignatures)
{
    canteen.settings.save(option::Name_Org, "ООО Ромашка");
    const MemorySheet& card = cardOf({.name = "Борщ"});

    // The heading takes its date from the dish's registration, not from the menu, whose date lies
    // years earlier. "12/3" joins the first two registration fields, and 101 is 100 plus store
    // index 1.
    const std::map<QString, QString> texts{{"D1", "ООО Ромашка"},
                                           {"A3", "КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА № "},
                                           {"L3", "12/3"},
                                           {"F4", "Борщ"},
                                           {"M4", "101"},
                                           {"C5", "05"},
                                           {"E5", "марта"},
                                           {"H5", "2024 г."},
                                           {"L5", "07.04.2024"},
                                           {"B8", "Свекла в/с"},
                                           {"A10", "Общая стоимость сырьевого набора на 100 блюд"},
                                           {"A11", "Продажная цена одного блюда"},
                                           {"A12", "Выход в готовом виде"},
                                           {"I12", "150/50"},
                                           {"B14", "Зав. производством"},
                                           {"B15", "Экономист по ценам"},
                                           {"B16", "УТВЕРЖДАЮ: Директор"}};
    for (const auto& [address, text] : texts)
        EXPECT_EQ(card.text(address), text);
    // Amounts are for 100 dishes. Свекла has gross 100 and cost 4, so I8 is 100 × 100 = 10000, J8
    // is 4 / 100 = 0.04 and L8 is 4 × 100 = 400. The net in K8 stays that of one dish. The total
    // is 400 + 600 = 1000, which makes 10 for one dish.
    const std::map<QString, double> numbers{{"A9", 2},   {"I8", 10000}, {"J8", 0.04},  {"K8", 80},
                                            {"L8", 400}, {"L9", 600},   {"L10", 1000}, {"L11", 10}};
    for (const auto& [address, number] : numbers)
        EXPECT_DOUBLE_EQ(card.number(address), number) << address.toStdString();
    EXPECT_FALSE(card.isWritten("D2")) << "a name that is not set leaves the template's";

    // The frame spans exactly the two product rows and grows with their number.
    EXPECT_EQ(card.bordersOf("A8:L9"), (sheet::Borders{sheet::Line::medium, sheet::Line::thin}));
    for (const char* address : {"A10", "L10", "L11", "A12", "I12"})
        EXPECT_EQ(card.formatOf(address), sheet::Format{.bold = true}) << address;
    EXPECT_EQ(card.formatOf("B16"), (sheet::Format{.bold = true, .italic = true}));
    EXPECT_EQ(card.formatOf("L9"), sheet::Format{});
}

TEST_F(CostingCardTest, MarkupAndVatLeadToThePriceOfTheMenu)
{
    set({{"bNDS", "1"}});
    // The raw total of 1000 gives a markup of 150 and a price of 1150 / 100 = 11.5; VAT makes it
    // 11.5 × 1.18 = 13.57. The markup and VAT rows push the last signature from B16 down to B18.
    const MemorySheet& card = cardOf({.name = "Борщ", .markup = 15});

    EXPECT_EQ(card.text("A11"), "Наценка (15,%):");
    EXPECT_DOUBLE_EQ(card.number("L11"), 150);
    EXPECT_DOUBLE_EQ(card.number("L12"), 11.5);
    EXPECT_EQ(card.text("A13"), "Цена с НДС");
    EXPECT_DOUBLE_EQ(card.number("L13"), 13.57);
    EXPECT_DOUBLE_EQ(card.number("L13"), Function::Calc_Price_Bludo(canteen.context, menu, 1, 15));
    EXPECT_EQ(card.text("B18"), "УТВЕРЖДАЮ: Директор");

    set({{"sale1bl", "Цена"}});
    // Without a markup the price is back in row 11 with VAT below it, and the one setting sale1bl
    // replaces both labels.
    const MemorySheet& relabelled = cardOf({.name = "Щи"});
    EXPECT_EQ(relabelled.text("A11"), "Цена");
    EXPECT_EQ(relabelled.text("A12"), "Цена");

    set({{"dNDS", "abc"}});
    // A VAT rate that is not a number drops the VAT row, although VAT is still switched on, and
    // the yield moves up to row 12 as in the default card.
    EXPECT_EQ(cardOf({.name = "Уха"}).text("A12"), "Выход в готовом виде");
}

TEST_F(CostingCardTest, UnitSettingsScaleNormAndPriceButNeverTheSum)
{
    const QString kilogram = QString::number(Canteen::kilogram);
    // The plain norm is 10000 and the plain price 0.04. A k of 1000 divides the norm to 10 and
    // multiplies the price to 40. Recalculation to kilograms with k at 1 touches the price alone:
    // 0.04 × 1000 = 40. With both, the price is still 40 and not multiplied twice. Unit 999 gives
    // no factor of its own, so k = 100 sets the price to 4.
    const struct {
        QString k, recalculate, unit;
        double norm, price;
    } cases[] = {
        {"", "0", kilogram, 10000, 0.04}, {"1000", "0", "0", 10, 40},  {"1", "1", kilogram, 10000, 40},
        {"1000", "1", kilogram, 10, 40},  {"100", "1", "999", 100, 4},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE((one.k + ' ' + one.recalculate + ' ' + one.unit).toStdString());
        set({{"dKoefPrice", one.k}, {"bReCalcPrice", one.recalculate}, {"lCodeReCalc", one.unit}});
        const MemorySheet& card = cardOf({.name = "Борщ"});
        EXPECT_DOUBLE_EQ(card.number("I8"), one.norm);
        EXPECT_DOUBLE_EQ(card.number("J8"), one.price);
        // The sum comes from the product's cost and not from the two cells before it; in the third
        // case these would multiply to 400000.
        EXPECT_DOUBLE_EQ(card.number("L8"), 400);
    }
}

TEST_F(CostingCardTest, PieceProductIsCountedInPieces)
{
    // A piece weighs 40, so gross 61 for 100 dishes is 6100 / 40 = 152.5 pieces. The price of a
    // piece is 610 / 61 = 10, and the sum 152.5 × 10 = 1525.
    countByPiece(7, 40);
    const MemorySheet& card = cardOf({.name = "Омлет", .products = {{7, "Яйцо", 61, 55, 610}}});

    EXPECT_EQ(card.text("I8"), "152 1/2 шт.");
    EXPECT_DOUBLE_EQ(card.number("J8"), 10);
    EXPECT_DOUBLE_EQ(card.number("L8"), 1525);
    // One product row puts the raw total in row 9 and the price of one dish in row 10.
    EXPECT_DOUBLE_EQ(card.number("L10"), Function::Calc_Price_Bludo(canteen.context, menu, 1, 0));
}

TEST_F(CostingCardTest, LayoutComesFromTheSettings)
{
    set({{"sMonth", "C5"},
         {"sYear", "C5"},
         {"sNumCalc", "N3"},
         {"lFSTr", "19"},
         {"lSumm", "P"},
         {"lName", "3"},
         {"dSumm", "5"},
         {"NotShowNettoInCalcCard", "0"}});
    // Month and year pointed at the same cell as the day give the whole date there. A cell of its
    // own for sNumCalc splits "12/3" into two cells. A column may be given as a letter or as a
    // number, 3 being C.
    const MemorySheet& card = cardOf({.name = "Борщ"});

    EXPECT_EQ(card.text("C5"), "05.03.2024");
    EXPECT_EQ(card.text("L3"), "12");
    EXPECT_EQ(card.text("N3"), "3");
    EXPECT_EQ(card.text("C20"), "Свекла в/с");
    // Column K holds the net in the default card; with NotShowNettoInCalcCard at 0 it is not
    // written.
    EXPECT_FALSE(card.isWritten("K20"));
    // Products fill rows 20 and 21, so the total is in row 22. dSumm adds 5 for each of the 100
    // dishes: 1000 + 500 = 1500.
    EXPECT_DOUBLE_EQ(card.number("P22"), 1500);
}

TEST_F(CostingCardTest, FirstCostingGoesByItsApprovalAndAnUndatedOneByTheMenu)
{
    set({{"sMonth", "C5"}, {"sYear", "C5"}});
    // The last registration field, which normally dates the heading, is the zero date here, so the
    // field before it is used instead. With an empty registration, as below, the date of the menu
    // is left.
    EXPECT_EQ(cardOf({.name = "Щи", .card = {"1", "1", 1, "07.04.2024", dateText(zeroDate())}}).text("C5"),
              "07.04.2024");
    EXPECT_EQ(cardOf({.name = "Уха", .card = {}}).text("C5"), "05.03.2012");
}

TEST_F(CostingCardTest, NoTotalIsGivenThatLacksAProductOrTheVat)
{
    countByPiece(7, 40);
    prompts.expectMessage("Омлет: стоимость блюда не рассчитана");
    // The piece product with gross 0 has no cost. Its sum, the raw total, the markup and the price
    // stay blank instead of showing a figure that lacks it, while the labels and the 400 for
    // Молоко are still written.
    const MemorySheet& card =
        cardOf({.name = "Омлет", .products = {{7, "Яйцо", 0, 0, 0}, {1, "Молоко", 50, 50, 4}}, .markup = 10});
    EXPECT_DOUBLE_EQ(card.number("L9"), 400);
    EXPECT_EQ(card.text("A12"), "Продажная цена одного блюда");
    for (const char* address : {"L8", "L10", "L11", "L12"})
        EXPECT_FALSE(card.isWritten(address)) << address;

    set({{"bNDS", "да"}});
    prompts.expectMessage("bNDS");
    // An unreadable VAT switch must not pass for "no VAT": the price before VAT and the VAT label
    // are written, but the amount is left out.
    const MemorySheet& withoutVat = cardOf({.name = "Щи"});
    EXPECT_DOUBLE_EQ(withoutVat.number("L11"), 10);
    EXPECT_EQ(withoutVat.text("A12"), "Цена с НДС");
    EXPECT_FALSE(withoutVat.isWritten("L12"));
}

TEST_F(CostingCardTest, HeadingGrowsOnlyForALongName)
{
    EXPECT_THAT(cardOf({.name = "Борщ"}).edits.cellsToFit, testing::IsEmpty());
    // Forty repeats of five characters make a name of 200.
    EXPECT_THAT(cardOf({.name = QString("Борщ ").repeated(40)}).edits.cellsToFit,
                testing::ElementsAre(sheet::parseCell(u"F4")));
}

TEST_F(CostingCardTest, BadInputIsReportedInOneBoxAndTheRestOfTheCardsIsMade)
{
    set({{"sNameCard", "F0"},
         {"lNorm", "?"},
         {"dKoefPrice", "0"},
         {"bReCalcPrice", "1"},
         {"lCodeReCalc", "1"}});
    // A factor of 0 in the table makes the recalculation of prices impossible, which the message
    // has to name as well.
    canteen.context.costingBase().execute("UPDATE dt105 SET Koef = 0");
    add({.name = "Борщ"});
    // Соль has gross 0, so no unit price can be worked out from its cost.
    add({.name = "Щи", .products = {{3, "Соль", 0, 0, 0}, {1, "Свекла", 100, 80, 4}}});

    prompts.expectMessage("Возникла ошибка: ");
    reports::Calc_Prev_All(desk, menu, date, false);

    // Two cards run into the same bad settings, but each culprit is named once in a single box.
    for (const char* culprit : {"sNameCard", "lNorm", "dKoefPrice", "Пересчет цены", "Щи, Соль"})
        EXPECT_EQ(prompts.last().text.count(culprit), 1) << culprit;
    const MemorySheet& card = lastSheet();
    // A bad cell address leaves the name out and does not fall back to F4, whereas the bad column
    // for the norm falls back to I, as I9 shows.
    EXPECT_FALSE(card.isWritten("F4"));
    EXPECT_FALSE(card.isWritten("J8"));
    EXPECT_DOUBLE_EQ(card.number("I9"), 10000);
    // Соль costs 0 and does not hold back the total: 400 / 100 = 4.
    EXPECT_DOUBLE_EQ(card.number("L11"), 4);
}

} // namespace
} // namespace orimanta::test
