/*
 * Drives the product card as a user would, by keys, mouse, popups and typing, and compares what it
 * shows with what the bases hold. Names live in dt010 of the product base and prices in dt102 of
 * the costing base, so the cases look at both and switch, lock or write-protect them separately.
 * Much of it concerns when a typed name is stored: on moving to another product, on an explicit
 * store, on closing and on a base switch. Messages and questions must be announced before the
 * action that raises them.
 */
#include "card_fixture.h"
#include "widgets/window_host.h"

#include <QLabel>
#include <QTest>

namespace orimanta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProductCard : public CardFixture {
protected:
    QStringList storedNames() const
    {
        // Gives the full name first and the short one second, in the order in which the products
        // were inserted.
        return stored(productBase(), "SELECT [имя2], [имя] FROM dt010 ORDER BY rowid");
    }

    /// The right button opens the card's popup without taking the focus from a name box.
    void pickWhileTyping(const QString& item) { control<QAction>(*card, item)->trigger(); }

    QString highlighted() const
    {
        // value(0) yields a null pointer when nothing is selected, which turns into an empty
        // string here.
        const QListWidgetItem* line = list()->selectedItems().value(0);
        return line ? line->text() : QString();
    }

    QListView* openPicker()
    {
        settle();
        pickFromPopup(card.get(), {"Список"});
        return control<QListView>(*card, "cboProd");
    }

    /// With the first product on show, which must stay as the base holds it.
    void expectEveryWriteToFail(const QString& message)
    {
        // Covers both bases: adding, the check box and the names as well as the cells of the two
        // grids. Each attempt must raise a message of its own.
        const std::vector<std::function<void()>> attempts{
            [&] { click(*card, "cmdAdd"); },
            [&] { click(*card, "chkSez"); },
            [&] { editCell(losses(), 0, 1, "50"); },
            [&] { editCell(prices(), 0, 2, "50"); },
            [&] {
                retype(fullName(), "Брюква");
                press(fullName(), Qt::Key_Tab);
            },
        };
        for (const auto& attempt : attempts) {
            canteen.prompts.expectMessage(message);
            attempt();
            // Checked after each attempt, so that a silent one is caught at once and cannot be
            // covered by the message of the next.
            ASSERT_TRUE(canteen.prompts.allShown());
        }
        EXPECT_EQ(fullName()->text(), "Репа");
        EXPECT_FALSE(control(*card, "chkSez")->property("checked").toBool());
        EXPECT_THAT(shown(prices()) + shown(losses()), ElementsAre("40,00|0,00|кг", "(стандартн.)|100,00"));
    }

    // Initialised in this order, which gives the list its order and "Масло" the highest code;
    // later cases rely on both.
    const int turnip = canteen.addProduct("Репа", 40);
    const int milk = canteen.addProduct("Молоко", 80);
    const int oil = canteen.addProduct("Масло \"д'Ор\"", 300);
};

TEST_F(ProductCard, WalksTheProductsByListKeysAndPopup)
{
    // Without a full name the list shows a placeholder, while the name box stays empty and the
    // short name is still "Молоко".
    productBase().execute("UPDATE dt010 SET [имя2] = NULL WHERE [Код] = ?", {milk});
    open();
    EXPECT_THAT(itemTexts(list()), ElementsAre("Репа", "[без имени]", "Масло \"д'Ор\""));
    EXPECT_THAT(disabledItems(card.get()), ElementsAre("В начало", "Предыдущий", "Запомнить"));

    // At the first product there is nothing before it, so the key must leave the card where it is.
    press(prices(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(fullName()->text(), "Репа");
    press(prices(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(fullName()->text(), "");
    EXPECT_THAT(shown(prices()), ElementsAre("80,00|0,00|кг"));

    pickFromPopup(card.get(), {"В конец"});
    EXPECT_THAT(disabledItems(card.get()), ElementsAre("Следующий", "В конец", "Запомнить"));
    EXPECT_EQ(highlighted(), "Масло \"д'Ор\"");
    pickFromPopup(card.get(), {"Предыдущий"});
    EXPECT_EQ(highlighted(), "[без имени]");
    EXPECT_EQ(shortName()->text(), "Молоко");
    pickFromPopup(card.get(), {"В начало"});
    // In Qt a click with Ctrl can deselect the selected row; the list must keep the shown product
    // highlighted all the same.
    clickItem(list(), "Репа", Qt::ControlModifier);
    EXPECT_EQ(highlighted(), "Репа");

    // The search matches inside a name and ignores case; the label shows the typed text with a
    // capital first letter.
    type(list(), "д'о");
    EXPECT_EQ(fullName()->text(), "Масло \"д'Ор\"");
    EXPECT_EQ(control<QLabel>(*card, "lFind")->text(), "Д'о");
}

TEST_F(ProductCard, AddsAProductReadyToBeNamedAndPriced)
{
    // The new code is one above the highest in use, so 57 leads to 58 and the gap below is not
    // filled.
    productBase().execute("UPDATE dt010 SET [Код] = 57 WHERE [Код] = ?", {oil});
    open();
    press(list(), Qt::Key_Insert);
    ASSERT_TRUE(fullName()->hasFocus());
    // Nothing is cleared first, so the default name must be selected for the typing to replace it.
    // Only the full name changes; the short one keeps the default.
    type(fullName(), "Соль");
    press(fullName(), Qt::Key_Tab);

    EXPECT_THAT(stored(productBase(), "SELECT [имя2], [имя] FROM dt010 WHERE [Код] = 58"),
                ElementsAre("Соль|Новый продукт"));
    EXPECT_EQ(list()->currentItem()->text(), "Соль");
    EXPECT_THAT(shown(prices()), ElementsAre("||кг"));
}

TEST_F(ProductCard, ANewProductDoesNotTakeOverTheCodeAndPricesOfADeletedOne)
{
    canteen.addMarkup(oil, Canteen::buffet, 50);
    open();
    moveTo("Масло");
    canteen.prompts.expectQuestion("Масло", true);
    click(*card, "cmdDel");
    click(*card, "cmdAdd");

    // The deleted product's price row remains in the costing base. Reusing its code would bring
    // back the price of 300 and the buffet's markup of 50, so the next code is taken although the
    // product itself is gone.
    EXPECT_EQ(list()->codeAt(2), oil + 1);
    EXPECT_THAT(shown(prices()) + shown(markups()), ElementsAre("||кг"));
}

TEST_F(ProductCard, StoresANameForTheProductThatItWasTypedFor)
{
    open();
    retype(fullName(), "Репа 'Петровская'");
    // The name must be stored before the card moves on, or it would be lost or end up with
    // "Молоко". The apostrophes also have to survive the write.
    press(fullName(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(fullName()->text(), "Молоко");

    retype(shortName(), "Мол.");
    pickWhileTyping("cmdForw");

    retype(fullName(), "Мас");
    pickWhileTyping("cmdUpdate");
    type(fullName(), "ло"); // storing leaves the cursor where it is
    pickWhileTyping("cmdUpdate");
    EXPECT_THAT(itemTexts(list()), ElementsAre("Репа 'Петровская'", "Молоко", "Масло"));

    // Closing is the last way to store a name: no other product is chosen and no store command is
    // given.
    retype(shortName(), "М.");
    card->close();
    EXPECT_THAT(storedNames(), ElementsAre("Репа 'Петровская'|Репа", "Молоко|Мол.", "Масло|М."));
}

TEST_F(ProductCard, ClosingByKeyStoresTheNameBeingTyped)
{
    QMdiArea area;
    area.resize(1000, 700);
    showActive(area);
    WindowHost host(canteen.context, area);
    // Each round opens a new card in the host and presses the closing key inside the name box, so
    // the closing itself has to store the text.
    for (const auto& [key, name] : {std::pair{Qt::Key_F4, "Репа ранняя"}, {Qt::Key_W, "Репа поздняя"}}) {
        QLineEdit* typed = control<QLineEdit>(*host.show<frmProdNew>(), "txtFN");
        retype(typed, name);
        press(typed, key, Qt::ControlModifier);
        settle();
        EXPECT_EQ(host.find<frmProdNew>(), nullptr);
        EXPECT_EQ(storedNames().first(), QString(name) + "|Репа");
    }
}

TEST_F(ProductCard, ARefusedNameDoesNotHoldBackTheOther)
{
    open();
    // setText() emits no textEdited signal, so storing must not depend on it. The 300 letters are
    // refused and the box goes back to the stored name, while the short name is written.
    fullName()->setText(QString(300, u'я'));
    shortName()->setText("Р.");
    canteen.prompts.expectMessage("Ошибка записи значения в ячейку: имя2");
    pickWhileTyping("cmdUpdate");

    EXPECT_EQ(storedNames().first(), "Репа|Р.");
    EXPECT_EQ(fullName()->text(), "Репа");
}

TEST_F(ProductCard, DeletesTheShownProductAndLeavesItsPrices)
{
    open();
    pickFromPopup(card.get(), {"Следующий"});
    // Refusing the question must leave all three products in place; the second round confirms it,
    // this time by the Delete key.
    canteen.prompts.expectQuestion("Удалить продукт - 'Молоко' ?", false);
    click(*card, "cmdDel");
    EXPECT_EQ(storedNames().size(), 3);

    canteen.prompts.expectQuestion("Удалить продукт - 'Молоко' ?", true);
    press(list(), Qt::Key_Delete);
    EXPECT_THAT(storedNames(), ElementsAre("Репа|Репа", "Масло \"д'Ор\"|Масло \"д'Ор\""));
    EXPECT_THAT(itemTexts(list()), ElementsAre("Репа", "Масло \"д'Ор\""));
    EXPECT_EQ(fullName()->text(), "Репа");
    // Deleting a product touches only the product base; its price of 80 stays behind in the
    // costing base.
    EXPECT_THAT(stored(costingBase(), "SELECT Price FROM dt102 WHERE KodProd = ?", {milk}),
                ElementsAre("80"));
}

TEST_F(ProductCard, StaysUsableOnAnEmptyBase)
{
    productBase().execute("DELETE FROM dt010 WHERE [Код] <> ?", {turnip});
    open();
    canteen.prompts.expectQuestion("Репа", true);
    canteen.prompts.expectMessage("Продукт не обнаружен");
    click(*card, "cmdDel");
    EXPECT_EQ(fullName()->text(), "");
    EXPECT_THAT(shown(prices()) + shown(markups()) + shown(losses()), IsEmpty());

    canteen.prompts.expectMessage("Продукт не обнаружен");
    // Opening on an empty base reports the missing product again. The typing, keys and clicks that
    // follow have no product to act on and must neither write nor raise a message.
    open();
    type(fullName(), "ничей");
    press(losses(), Qt::Key_Delete);
    press(markups(), Qt::Key_Delete);
    click(*card, "chkSez");
    EXPECT_EQ(openPopup(markups()), nullptr);
    EXPECT_THAT(storedNames(), IsEmpty());

    // With the leftover prices gone as well, codes start again at 1.
    costingBase().execute("DELETE FROM dt102");
    click(*card, "cmdAdd");
    EXPECT_THAT(stored(productBase(), "SELECT [Код], [имя2] FROM dt010"), ElementsAre("1|Новый продукт"));
}

TEST_F(ProductCard, AProductThatAnotherCopyDeletedIsNeitherShownNorWritten)
{
    open();
    // The open card still lists the product, so its absence is noticed only on moving to it. The
    // card is then blank, but can move on to a product that exists.
    productBase().execute("DELETE FROM dt010 WHERE [Код] = ?", {milk});
    canteen.prompts.expectMessage("Продукт не обнаружен");
    moveTo("Молоко");
    EXPECT_EQ(fullName()->text(), "");
    EXPECT_THAT(shown(prices()), IsEmpty());

    moveTo("Масло");
    EXPECT_THAT(shown(prices()), ElementsAre("300,00|0,00|кг"));
}

TEST_F(ProductCard, ABaseThatCannotBeWrittenIsReportedAndShownAsItIs)
{
    open();
    // SQLite then refuses writes but still reads, which is why the card can move to another
    // product afterwards.
    productBase().execute("PRAGMA query_only = ON");
    costingBase().execute("PRAGMA query_only = ON");
    expectEveryWriteToFail("только для чтения");

    moveTo("Молоко");
    EXPECT_EQ(fullName()->text(), "Молоко");
}

TEST_F(ProductCard, ALockedBaseIsReportedAndTheCardWorksAgainOnceItIsFree)
{
    open();
    const std::vector<db::Database> others{{productBase().file(), db::Access::readWrite},
                                           {costingBase().file(), db::Access::readWrite}};
    // Without a waiting time a locked call fails at once instead of holding up the test.
    for (const db::Database& base : {productBase(), costingBase()})
        base.execute("PRAGMA busy_timeout = 0");
    for (const db::Database& other : others)
        other.execute("BEGIN EXCLUSIVE"); // not even reading is possible

    expectEveryWriteToFail("занята другой программой");
    canteen.prompts.expectMessage("занята другой программой"); // for leaving the short name's box
    canteen.prompts.expectMessage("занята другой программой");
    moveTo("Молоко");
    // The sum is formed before the name is appended, so a single empty string means that both
    // grids and the name box are empty.
    EXPECT_THAT(shown(prices()) + shown(losses()) << fullName()->text(), ElementsAre(""));

    for (const db::Database& other : others)
        other.execute("ROLLBACK");
    moveTo("Молоко");
    editCell(prices(), 0, 2, "85");
    // Only the edit made after the release arrives: milk changes from 80 to 85 and no row is left
    // over from the failed attempts.
    EXPECT_THAT(stored(costingBase(), "SELECT Price FROM dt102 ORDER BY ID"), ElementsAre("40", "85", "300"));
}

TEST_F(ProductCard, AProductBaseSwitchLeavesTheTypedNameInTheOldBase)
{
    open();
    retype(fullName(), "Брюква");
    // The unsaved name belongs to the base that was open while it was typed, and must be written
    // there before the card loads the other one.
    canteen.bases.switchTo(BaseKind::products, Canteen::additionalProductBase);

    const QStringList newNames = stored(productBase(), "SELECT [имя2] FROM dt010 ORDER BY rowid");
    EXPECT_THAT(newNames, testing::Not(testing::Contains("Брюква")));
    EXPECT_EQ(itemTexts(list()), newNames);
    EXPECT_EQ(fullName()->text(), newNames.first());

    pickFromPopup(list(), {"(Стандартная)"});
    EXPECT_EQ(fullName()->text(), "Брюква");
}

TEST_F(ProductCard, ACostingBaseSwitchDropsTheRowsOfTheOldBase)
{
    open();
    // Kept from before the switch, because costingBase() returns the new base afterwards.
    const db::Database oldBase = costingBase();
    // The editor is left open with an unconfirmed 999. Unlike a typed name, it is dropped: the new
    // base has no such price and the old one still holds 40.
    type(openEditor(prices(), 0, 2), "999");
    canteen.bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    EXPECT_THAT(stored(costingBase(), "SELECT ID FROM dt102 WHERE Price = 999"), IsEmpty());

    editCell(prices(), 0, 2, "777");
    EXPECT_THAT(stored(costingBase(), "SELECT KodProd FROM dt102 WHERE Price = 777"),
                ElementsAre(QString::number(turnip)));
    EXPECT_THAT(stored(oldBase, "SELECT Price FROM dt102 WHERE KodProd = ?", {turnip}), ElementsAre("40"));
}

TEST_F(ProductCard, ThePickerFindsAProductByAPartOfItsName)
{
    open();
    QListView* picker = openPicker();
    press(picker, Qt::Key_Return);
    EXPECT_TRUE(picker->isVisible()) << "nothing is selected yet";
    // Both "Молоко" and "Масло" contain these letters, so Down is needed to get from the first to
    // the second.
    type(picker, "ло");
    EXPECT_EQ(control<QLabel>(*card, "lblBuff")->text(), "Ло");
    press(picker, Qt::Key_Down);
    press(picker, Qt::Key_Return);
    EXPECT_EQ(fullName()->text(), "Масло \"д'Ор\"");
    EXPECT_EQ(highlighted(), fullName()->text());

    doubleClickItem(openPicker(), "Молоко");
    EXPECT_EQ(fullName()->text(), "Молоко");

    picker = openPicker();
    type(picker, "мас");
    press(picker, Qt::Key_Escape);
    EXPECT_TRUE(picker->isVisible()) << "the first Esc only drops the search text";
    press(picker, Qt::Key_Escape);
    // Leaving without a selection leads to the first product, not back to "Молоко", which was on
    // show before.
    EXPECT_EQ(fullName()->text(), "Репа");
}

TEST_F(ProductCard, LeavingThePickerTakesItsSelectionOrTheFirstProduct)
{
    const auto clickOutside = [](QListView* picker) {
        // The point lies outside the picker's own window, so the click counts as leaving it.
        QTest::mouseClick(picker->window(), Qt::LeftButton, {}, {-9, -9});
    };
    open();
    QListView* picker = openPicker();
    clickItem(picker, "Молоко");
    clickOutside(picker);
    EXPECT_EQ(fullName()->text(), "Молоко");

    clickOutside(openPicker());
    EXPECT_EQ(fullName()->text(), "Репа");

    openPicker();
    card.reset(); // must not choose for a card that is going away
}

TEST_F(ProductCard, RemembersItsColumnWidths)
{
    open();
    prices()->setColumnWidth(2, 171);
    losses()->setColumnWidth(0, 172);
    markups()->setColumnWidth(2, 173);
    // The keys count columns from 1, with a prefix for each grid: column 2 of the prices is stored
    // as "col3".
    EXPECT_EQ(canteen.settings.text("Продукты", "col3"), "171");
    EXPECT_EQ(canteen.settings.text("Продукты", "pcl1"), "172");
    EXPECT_EQ(canteen.settings.text("Продукты", "ncl3"), "173");

    open();
    EXPECT_EQ(prices()->columnWidth(2), 171);
}

} // namespace
} // namespace orimanta::test
