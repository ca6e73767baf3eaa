/*
 * Checks the two price grids of the product card: supplier prices with their markups, and the
 * markups for each point of sale. Both are kept in dt102, where ID_Sel marks a supplier's row and
 * ID_Real a point's. Tests edit a cell and read the table back; some also work out a cost or a
 * dish price, to show that costing sees what the card stored. Tables changed while a card is open
 * stand for changes made elsewhere.
 */
#include "card_fixture.h"

#include "recipes/add_dish.h"
#include "recipes/dish_price.h"
#include "recipes/pricing.h"
#include "settings/options.h"

namespace orimanta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These count the hidden columns as well, so column 7 is only the third cell in the text of
// shown().
constexpr int priceColumn = 2, markupColumn = 3, unitColumn = 7;

class CardPrices : public CardFixture {
protected:
    // Reads only the supplier rows of this product, so the markups for points of sale do not
    // appear here.
    QStringList priceRows() const
    {
        return stored(
            costingBase(),
            "SELECT ID_Sel, Price, Nac, EdI, Kol, Date FROM dt102 WHERE ID_Sel > 0 AND KodProd = ? ORDER BY ID",
            {beef});
    }

    const int beef = canteen.addProduct("Вырезка", 200);
};

// The null in Kol and the exact 0.125 show whether saving one cell also rewrites its neighbours
// with what the grid displays.
TEST_F(CardPrices, ACommitWritesOnlyItsOwnField)
{
    costingBase().execute("UPDATE dt102 SET Price = 0.125, Nac = 3.333, Kol = NULL");
    costingBase().execute("UPDATE dt105 SET Pref = 'л''' WHERE ID = 2");
    open();
    EXPECT_THAT(shown(prices()), ElementsAre("0,13|3,33|кг"));

    editCell(prices(), 0, unitColumn, "л'");
    press(openEditor(prices(), 0, priceColumn), Qt::Key_Return);
    EXPECT_THAT(priceRows(), ElementsAre("1|0,125|3,333|2|null|null"))
        << "looking into a cell must not round it";

    // The minus sign is dropped, so 12,5 is stored. An emptied markup is stored as 0 and shown as
    // blank.
    editCell(prices(), 0, priceColumn, "-12.5");
    editCell(prices(), 0, markupColumn, "");
    EXPECT_THAT(priceRows(), ElementsAre("1|12,5|0|2|null|null"));
    EXPECT_THAT(shown(prices()), ElementsAre("12,5||л'"));
}

// After a failed write the cell goes back to the value it had, both for a bad number and for a
// record that has been deleted under the open card.
TEST_F(CardPrices, WhatCannotBeStoredIsReportedAndLeavesTheCell)
{
    open();
    const QStringList before = priceRows();
    canteen.prompts.expectMessage("Ошибка записи значения в ячейку: Price\nзначение: 1,2,3\n\n\nКод: 0");
    editCell(prices(), 0, priceColumn, "1,2,3");
    canteen.prompts.expectMessage("Ошибка записи значения в ячейку: Nac\nзначение: ,");
    editCell(prices(), 0, markupColumn, ",");
    EXPECT_EQ(priceRows(), before);

    costingBase().execute("DELETE FROM dt102");
    canteen.prompts.expectMessage("Не удалось найти запись\nfrmProdNew\nRec_Postav");
    editCell(prices(), 0, priceColumn, "5");
    EXPECT_THAT(shown(prices()), ElementsAre("200,00|0,00|кг"));
}

// The changes add up from case to case: once unit 1 is gone it stays gone. The new row takes the
// first supplier and unit that still exist, and with no supplier left none is made.
TEST_F(CardPrices, AProductWithoutAListedRowGetsOneOnce)
{
    const std::vector<std::pair<QString, QStringList>> cases{
        {"SELECT 1", {"1|null|null|1|1|null"}},
        {"DELETE FROM dt105 WHERE ID = 1", {"1|null|null|2|1|null"}},
        {"DELETE FROM dt101 WHERE ID = 1", {"2|null|null|2|1|null"}},
        {"DELETE FROM dt101", {}},
    };
    for (const auto& [change, rows] : cases) {
        costingBase().execute("DELETE FROM dt102");
        costingBase().execute(change);
        // The card is opened twice because the second opening must find the row of the first and
        // not add another.
        open();
        open();
        EXPECT_EQ(priceRows(), rows) << change.toStdString();
        EXPECT_EQ(prices()->rowCount(), rows.size());
    }
}

// Supplier 99 is not in the list, yet the row is shown and still counts for the cost: 200 with 10
// percent is 220 for a thousand, or 0.22 for one. An edit to 300 must reach the same calculation
// and gives 0.33.
TEST_F(CardPrices, ShowingAProductOfADeletedSupplierKeepsItsCost)
{
    costingBase().execute("UPDATE dt102 SET ID_Sel = 99, Nac = 10, EdI = 2");
    open();
    EXPECT_THAT(shown(prices()), ElementsAre("200,00|10,00|л"));
    EXPECT_DOUBLE_EQ(Продукты::Get_Price_Prod(canteen.context, beef, {}), 0.22);

    editCell(prices(), 0, priceColumn, "300");
    EXPECT_DOUBLE_EQ(Продукты::Get_Price_Prod(canteen.context, beef, {}), 0.33);
}

// The listed supplier's row has the unlisted unit code 99. The card shows it with a blank price in
// кг and takes over neither its 500 nor the 200 of the other row.
TEST_F(CardPrices, APriceThatCostingDidNotReadIsNotRevived)
{
    costingBase().execute("UPDATE dt102 SET ID_Sel = 99");
    costingBase().execute("INSERT INTO dt102 (KodProd, ID_Sel, Price, EdI) VALUES (?, 1, 500, 99)", {beef});
    open();
    EXPECT_THAT(shown(prices()), ElementsAre("||кг"));
}

// The list of points is cleared first, so the café and the bar are the only ones to choose from.
// The apostrophe in the café's name tests the quoting in the SQL.
class CardMarkups : public CardPrices {
protected:
    CardMarkups()
    {
        costingBase().execute("DELETE FROM dt103");
        cafe = canteen.addPoint("Кафе 'Уют'");
        bar = canteen.addPoint("Бар");
    }

    // Covers the markup rows of every product, so one written for the wrong product would appear
    // as well.
    QStringList markupRows() const
    {
        return stored(costingBase(), "SELECT ID_Real, Nac FROM dt102 WHERE ID_Real > 0 ORDER BY ID");
    }
    static QString row(int point, const QString& markup) { return QString::number(point) + "|" + markup; }

    int cafe = 0;
    int bar = 0;
};

// A new line exists only in the grid until it has a point, as there is nothing to store a markup
// under. Choosing the point creates the record and drops the 5 typed before.
TEST_F(CardMarkups, ALineGetsItsPointAndThenAMarkupOrAPrice)
{
    open();
    EXPECT_THAT(disabledItems(markups()), ElementsAre("Удалить"));
    pickFromPopup(markups(), {"Добавить"});
    canteen.prompts.expectMessage("Ошибка определения точки реализации");
    editCell(markups(), 0, 1, "5");
    press(markups(), Qt::Key_Delete);
    EXPECT_THAT(shown(markups()), ElementsAre("|5|"));
    EXPECT_THAT(markupRows(), IsEmpty());

    editCell(markups(), 0, 0, "Бар");
    EXPECT_THAT(shown(markups()), ElementsAre("Бар||200,00"));
    EXPECT_THAT(stored(costingBase(), "SELECT Date FROM dt102 WHERE ID_Real > 0"), ElementsAre("05.03.2026"));
    // Markup and price are two views of one stored figure: -10 percent of 200 gives 180, and a
    // price of 230 gives 230 / 200 - 1 = 15 percent.
    editCell(markups(), 0, 1, "-10");
    EXPECT_THAT(shown(markups()), ElementsAre("Бар|-10,00|180,00"));
    editCell(markups(), 0, 2, "230");
    // Changing the point moves the existing record to it, and the 15 percent go along.
    editCell(markups(), 0, 0, "Кафе 'Уют'");
    EXPECT_THAT(shown(markups()), ElementsAre("Кафе 'Уют'|15,00|230,00"));
    editCell(markups(), 0, 1, "");
    EXPECT_THAT(markupRows(), ElementsAre(row(cafe, "0")));

    // The second line has no point yet but already takes up the last free one, so a third is
    // refused.
    pickFromPopup(markups(), {"Добавить"});
    canteen.prompts.expectMessage("Все точки реализации уже использованы");
    pickFromPopup(markups(), {"Добавить"});
    editCell(markups(), 1, 0, "Бар");
    EXPECT_EQ(openEditor(markups(), 0, 0), nullptr) << "no other point is left";
}

// The supplier's price is raised by his own markup, or by the general 10 percent if he has none,
// and then by the point's. The first row gives 200 * 1.1 * 1.5 = 330, the second 100 * 1.2 * 1.1 *
// 1.5 = 198.
TEST_F(CardMarkups, PricesFollowTheSelectedSupplierRow)
{
    canteen.addMarkup(beef, bar, 50);
    costingBase().execute("INSERT INTO dt102 (KodProd, ID_Sel, Price, Nac) VALUES (?, 2, 100, 20)", {beef});
    canteen.settings.save(option::GlobalNac, "10");
    open();
    EXPECT_THAT(shown(markups()), ElementsAre("Бар|50,00|330,00"));
    clickCell(prices(), 1, priceColumn);
    EXPECT_THAT(shown(markups()), ElementsAre("Бар|50,00|198,00"));
    // Without the supplier's 20 percent the price becomes 100 * 1.1 * 1.5 = 165, which shows that
    // the general markup is applied on top and not as a substitute.
    editCell(prices(), 1, markupColumn, "0");
    EXPECT_THAT(shown(markups()), ElementsAre("Бар|50,00|165,00"));
}

TEST_F(CardMarkups, BadInputStoresNothing)
{
    canteen.addMarkup(beef, bar, 50);
    open();
    // Column 1 takes a markup and column 2 a price. An empty price is refused, although an empty
    // markup is accepted elsewhere as 0.
    for (const auto& [column, typed] : {std::pair{1, "-"}, {1, ","}, {1, "1-2"}, {2, "1,2,3"}, {2, ""}}) {
        canteen.prompts.expectMessage("Укажите числовое значение!");
        editCell(markups(), 0, column, typed);
    }
    // A markup is worked out by dividing by the supplier's price, so with a price of 0 none can be
    // derived from the 100 typed.
    editCell(prices(), 0, priceColumn, "0");
    canteen.prompts.expectMessage("цена поставщика равна нулю");
    editCell(markups(), 0, 2, "100");
    EXPECT_THAT(markupRows(), ElementsAre(row(bar, "50")));
}

// Two lines read Бар, so a point looked up by name would always be the first. The edit, the
// unchanged choice and the deletion must each keep to the second line's own point.
TEST_F(CardMarkups, ALineActsOnItsOwnPointAmongNamesakes)
{
    const int secondBar = canteen.addPoint("Бар");
    canteen.addPoint("Бар");
    canteen.addMarkup(beef, bar, 10);
    canteen.addMarkup(beef, secondBar, 20);
    open();
    editCell(markups(), 1, 1, "25");
    press(openEditor(markups(), 1, 0), Qt::Key_Return);
    EXPECT_THAT(markupRows(), ElementsAre(row(bar, "10"), row(secondBar, "25")));

    // The popup asks before deleting and a refusal keeps both rows; for the Delete key no question
    // is scripted.
    canteen.prompts.expectQuestion("Удалить правило реализации для 'Бар' ?", false);
    pickFromPopup(markups(), {"Удалить"});
    EXPECT_EQ(markupRows().size(), 2);
    press(markups(), Qt::Key_Delete);
    press(markups(), Qt::Key_Delete); // the selection has not moved up
    EXPECT_THAT(markupRows(), ElementsAre(row(bar, "10")));
}

// The old record is left alone, and the chosen point gets a new one without a markup. The grid
// still shows a single line, now for the café.
TEST_F(CardMarkups, TheLineOfADeletedPointCountsAsOneWithoutAPoint)
{
    canteen.addMarkup(beef, bar, 10);
    open();
    costingBase().execute("DELETE FROM dt103 WHERE ID = ?", {bar});
    canteen.prompts.expectMessage("Не обнаружена текущая точка реализации");
    editCell(markups(), 0, 0, "Кафе 'Уют'");
    EXPECT_THAT(markupRows(), ElementsAre(row(bar, "10"), row(cafe, "null")));
    EXPECT_THAT(shown(markups()), ElementsAre("Кафе 'Уют'||200,00"));
}

// Follows one dish from the card's cells to its price. Beef adds 100 g at 200, which is 20
// throughout; potato needs 200 g net, and at 80 percent retained that is 250 g, or 0.25 of its
// price for a kilogram.
TEST_F(CardMarkups, WhatIsTypedChangesTheNextDishAndNoOtherProduct)
{
    const int potato =
        canteen.addProduct({.fullName = "Картофель", .months = std::vector(12, 80.0)}, {.price = 50});
    const QString table =
        canteen.addCollection("Проба", {{"Жаркое", "300", {{potato, 250, 200}, {beef, 100, 80}}}});
    ComposedMenu menu({"Обед"});
    // Adds the dish to the menu anew on every call, so each price is worked out from what the
    // bases hold at that moment.
    const auto nextDishPrice = [&] {
        const auto dish = mMenu::Add_Bludo_To_Menu(canteen.context, menu,
                                                   {.Dish = "Жаркое", .RecipeTable = table, .IdReal = bar});
        return Function::Calc_Price_Bludo(canteen.context, menu, dish.value(), 0);
    };
    // Takes the whole product record and the supplier rows, to prove that edits to the potato
    // leave the beef untouched.
    const auto beefRecords = [&] {
        return stored(productBase(), "SELECT * FROM dt010 WHERE [Код] = ?", {beef}) + priceRows();
    };
    const QStringList beefBefore = beefRecords();
    open();
    moveTo("Картофель");
    EXPECT_NEAR(nextDishPrice(), 20 + 0.25 * 50, 1e-9);

    editCell(prices(), 0, priceColumn, "60");
    EXPECT_NEAR(nextDishPrice(), 20 + 0.25 * 60, 1e-9);

    pickFromPopup(markups(), {"Добавить"});
    editCell(markups(), 0, 0, "Бар");
    editCell(markups(), 0, 1, "50");
    // The bar's markup raises 60 by half to 90.
    EXPECT_NEAR(nextDishPrice(), 20 + 0.25 * 90, 1e-9);

    // With figures for all months the rows are months counted from 0, so the current one has to be
    // edited for today's dish to change. At 50 percent retained, 200 g net needs 400 g, hence 0.4.
    editCell(losses(), canteen.clock.today().month() - 1, 1, "50");
    EXPECT_NEAR(nextDishPrice(), 20 + 0.4 * 90, 1e-9);
    EXPECT_EQ(beefRecords(), beefBefore);
}

} // namespace
} // namespace orimanta::test
