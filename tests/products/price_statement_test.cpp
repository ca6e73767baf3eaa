/*
 * Checks the price statement that Show_All_Prod_White_Price builds from the products, supplier
 * prices and markups of a test canteen. The cases add rows through the canteen or by plain SQL,
 * run the statement and read the resulting sheet back. One case goes through a real office
 * document and its CSV export, the others through an in-memory office that keeps the sheets it was
 * shown. Expected messages have to be registered before the statement runs, because they come up
 * during the call.
 */
#include "canteen/canteen.h"
#include "products/statement/price_statement.h"
#include "recipes/pricing.h"
#include "settings/options.h"
#include "sheet_support/memory_office.h"
#include "sheet_support/real_office.h"

#include <QFile>

namespace orimanta::test {
namespace {

struct PriceStatement : testing::Test {
    // Starts every case without price rows, so the sheets hold only what the case adds itself.
    PriceStatement() { execute("DELETE FROM dt102"); }

    void execute(const QString& sql, const db::Values& parameters = {})
    {
        canteen.context.costingBase().execute(sql, parameters);
    }

    void show() { mProds::Show_All_Prod_White_Price(canteen.context, office); }

    Canteen canteen;
    MemoryOffice office;
};

TEST_F(PriceStatement, TheRealOfficeComputesThePrices)
{
    // The leading equals sign checks that a name reaches the sheet as text and not as a formula.
    const int beef = canteen.addProduct({.code = 901, .fullName = "=Вырезка"}, {.price = 500, .markup = 10});
    canteen.addProduct({.code = 902, .fullName = "Соль"}, {.price = 0.125});
    execute("INSERT INTO dt102 (KodProd, ID_Sel, EdI, Price) VALUES (?, 2, 3, 80)", {beef});
    const int cafe = canteen.addPoint("Кафе", 50);
    canteen.addMarkup(beef, Canteen::diningRoom, 5);
    // The cafe gets two markups for the same product; the sheet is expected to use the later one,
    // 20.
    canteen.addMarkup(beef, cafe, 99);
    canteen.addMarkup(beef, cafe, 20);
    execute("INSERT INTO dt102 (KodProd, ID_Real) VALUES (902, ?)", {Canteen::diningRoom});

    RealOffice real;
    mProds::Show_All_Prod_White_Price(canteen.context, real.office());

    const XlsSheet saved = real.shownSheet();
    EXPECT_EQ(saved.text("M9"), "Кафе");
    EXPECT_EQ(saved.text("B10"), "=Вырезка");
    EXPECT_EQ(saved.number("C11"), 0.125);
    EXPECT_EQ(saved.number("M12"), 20);

    QFile shown(real.saveShown("csv").front());
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    // The first eight lines precede the header in row 9. Beef costs 500 * 1.10 = 550, then 550 *
    // 1.05 = 577.5 in the dining room and 550 * 1.20 = 660 in the cafe. Its second supplier row
    // has no markup of its own, so the points' markups apply to 80 directly: 84 and 96.
    EXPECT_EQ(
        QString(shown.readAll()).split('\n', Qt::SkipEmptyParts).mid(8),
        (QStringList{
            "Код продукта;Наименование;Цена;;;Ед.изм.;Наценка, %;Цена с наценкой;Столовая;;Буфет;;Кафе;",
            "901;=Вырезка;500,000;руб.;за;кг;10,000;550,000;5,000;577,500;;;20,000;660,000",
            "902;Соль;0,125;руб.;за;кг;0,000;0,125;;0,125;;;;",
            "901;=Вырезка;80,000;руб.;за;шт.;;80,000;5,000;84,000;;;20,000;96,000"}));

    // Without a global markup or one of the point's own, these are the prices that dishes are costed at.
    const PriceTerms terms{.IdSel = 1, .IdReal = Canteen::diningRoom, .WithUnitKoef = false};
    EXPECT_DOUBLE_EQ(Продукты::Get_Price_Prod(canteen.context, beef, terms), 577.5);
}

TEST_F(PriceStatement, ListsSupplierRowsOfTheProductBaseInUse)
{
    canteen.addProduct({.code = 901, .fullName = "Только в стандартной"}, {.price = 1});
    canteen.bases.switchTo(BaseKind::products, Canteen::additionalProductBase);
    canteen.addProduct({.code = 902, .fullName = "Без цены"}, {.price = 0});
    canteen.addProduct({.code = 903, .fullName = "Репа"}, {.price = 40});
    execute("INSERT INTO dt102 (KodProd, ID_Sel, ID_Real, EdI, Nac) VALUES (903, 0, 2, 1, 5)");
    // Neither this row with unit 77 nor the markup row above gets a line: the sheet ends at row
    // 11, after products 902 and 903.
    execute("INSERT INTO dt102 (KodProd, ID_Sel, EdI, Price) VALUES (903, 1, 77, 9)");

    show();
    EXPECT_EQ(office.shownSheet().text("B10"), "Без цены");
    EXPECT_EQ(office.shownSheet().lastRow(), 11);

    canteen.settings.save(option::bHideNullProds, "1");
    show();
    const MemorySheet priced = office.shown().back().sheet();
    EXPECT_EQ(priced.text("B10"), "Репа");
    // Relative to H, RC[-5] is the price in C and RC[-1] the markup in G; in L they are H and the
    // buffet's markup in K.
    EXPECT_EQ(priced.formula("H10"), "=RC[-5]*(100+RC[-1])/100");
    EXPECT_EQ(priced.formula("L10"), "=RC[-4]*(100+RC[-1])/100");
    EXPECT_EQ(priced.lastRow(), 10);

    // A value that is no number brings up a message, and the last sheet shown still ends at row
    // 10.
    canteen.settings.save(option::bHideNullProds, "да");
    canteen.prompts.expectMessage("mPRods");
    show();
    EXPECT_EQ(office.shown().back().sheet().lastRow(), 10);
}

TEST_F(PriceStatement, TheNameColumnGrowsAndOnlyAnEndlessNameWraps)
{
    // Products pile up over the rounds, so the lengths must rise for the newest name to be the
    // longest. Width follows the name (50 gives 51) between 30 and 70.
    for (const auto& [length, width, wraps] : {std::tuple{10, 30, false}, {50, 51, false}, {90, 70, true}}) {
        canteen.addProduct({.shortName = "я", .fullName = QString(length, u'я')}, {.price = 1});
        show();
        const MemorySheet sheet = office.shown().back().sheet();
        EXPECT_EQ(sheet.edits.columnWidths.at(2), width);
        EXPECT_EQ(sheet.formatOf("B" + QString::number(sheet.lastRow())).wrap.has_value(), wraps) << length;
    }
}

TEST_F(PriceStatement, WithoutPricesOrAnOfficeTheUserIsTold)
{
    canteen.prompts.expectMessage("Не удалось составить таблицу!");
    show();
    EXPECT_EQ(canteen.status.texts.last(), "Формирование ведомости окончено");

    canteen.addProduct("Репа", 40);
    office.fail(MemoryOffice::Step::start, 2);
    canteen.prompts.expectMessage("Show_All_Prod_White_Price");
    show();
    EXPECT_TRUE(office.shown().empty());
}

} // namespace
} // namespace orimanta::test
