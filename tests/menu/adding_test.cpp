/*
 * Drives the composer window by keys and clicks and checks how dishes get from the recipe tree
 * into the menu tree, with their markup, output, price and place. An expected message is announced
 * to prompts before the step that raises it. Prices appear in the texts of the nodes, so many
 * checks compare whole texts, and the node keys show how the trees are built. The later tests
 * break bases, tables or points of sale on purpose and check that the window reports it and
 * carries on with what is left.
 */
#include "composer_fixture.h"

#include "support/files.h"

#include <QApplication>
#include <QSignalSpy>

namespace orimanta::test {
namespace {

using testing::ElementsAre;
using Adding = ComposerTest;

// Gives the keys in the order of nodes(), which need not be the order on the screen.
QStringList keysOf(const KeyedTree* tree)
{
    QStringList keys;
    for (const TreeNode* node : tree->nodes())
        keys << KeyedTree::keyOf(node);
    return keys;
}

TEST_F(Adding, WorksByKeyboardAloneAndRemembersTheMarkup)
{
    open();
    ASSERT_TRUE(recipes()->hasFocus());
    type(recipes(), "первые");
    press(recipes(), Qt::Key_Right);
    type(recipes(), "бор");
    EXPECT_EQ(control<QLabel>(*window, "LblBuff")->text(), "бор");

    // Asks for the focused widget anew each time, because Return moves from the dish to its output
    // and on to the markup. The stray characters are dropped on typing: "500/2x0" becomes 500/20
    // and "12/,5" becomes 12,5.
    for (const char* typed : {"", "500/2x0", "12/,5"}) {
        type(QApplication::focusWidget(), typed);
        press(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Борщ costs 29,00 for an output of 250/10. Twice the output makes 58,00, and a markup of 12,5
    // percent makes 65,25.
    EXPECT_EQ(selectedText(), "Борщ [65,25] [500/20]");
    EXPECT_TRUE(recipes()->hasFocus());
    EXPECT_FALSE(points()->isEnabled());
    restart();
    pickDish("Первые", "Уха");
    EXPECT_EQ(box("tMarg")->text(), "0");
    pickDish("Первые", "Борщ");
    EXPECT_EQ(box("tMarg")->text(), "12,5");
}

TEST_F(Adding, TreeGroupsDishesByCollectionWithinEachVariant)
{
    canteen.settings.save(option::bShowPriceMenu, "1");
    canteen.settings.save(option::bOutInMenu, "1");
    canteen.settings.save("Перевод", "1", QString("%1;200;1").arg(fish));
    open();
    addFourDishes();

    // The last four digits of a dish key count through the whole menu, so Обед holds dishes 1, 2
    // and 4 and Ужин holds 3. A product key is made of the dish number and the line number.
    EXPECT_THAT(keysOf(tree()),
                ElementsAre("mmn0001", "smn00010001", "blu00010001", "pro00010001", "pro00010002",
                            "smn00010002", "blu00010002", "pro00020001", "pro00020002", "blu00010004",
                            "pro00040001", "mmn0002", "smn00020001", "blu00020003", "pro00030001",
                            "pro00030002", "mmn0003"));
    // Обед adds up 29,00, 52,00 and 0,15.
    EXPECT_THAT(itemTexts(tree()), ElementsAre("Обед [81,15]", "Ужин [52,00]", "Банкет [VIP] [0,00]"));
    // Уха was added after a dish of another collection and still stands beside Борщ, under their
    // common collection.
    EXPECT_THAT(itemTexts(tree(), 0, findItem(tree(), "Первые")),
                ElementsAre("Борщ [29,00] [260]", "Уха [0,15] [200]"));
    EXPECT_EQ(tree()->node("pro00010001")->text(0), "Свёкла   [4,000]   [100,000]");
    EXPECT_EQ(tree()->node("pro00040001")->text(0), "Рыба   [0,150]   [1/2 шт.]");
}

TEST_F(Adding, NodesStayOpenOrClosedAcrossRebuilds)
{
    open();
    addFourDishes();
    // Both nodes are set against their defaults: the checks below show that an untouched
    // collection stays open and an untouched dish closed.
    tree()->node("blu00010001")->setExpanded(true);
    tree()->node("smn00010002")->setExpanded(false);
    addDish("Первые", "Уха", "Ужин");

    EXPECT_TRUE(tree()->node("blu00010001")->isExpanded());
    EXPECT_TRUE(tree()->node("smn00010001")->isExpanded());
    EXPECT_FALSE(tree()->node("smn00010002")->isExpanded());
    EXPECT_FALSE(tree()->node("blu00010004")->isExpanded());
}

TEST_F(Adding, DishWithoutLinesIsNamedAtEveryRebuildAndCostsNothing)
{
    open();
    MenuLine empty;
    empty.FullName = "Пустое";
    empty.out = "100";
    // Put straight into the menu, since the window itself refuses a dish without products.
    menu.addDish(1, empty, {});
    for (const char* dish : {"Уха", "Борщ"}) {
        // Announced anew in each round, because every added dish rebuilds the tree and the message
        // has to come each time.
        prompts.expectMessage("В рецептуре: Пустое нет продуктов!");
        addDish("Первые", dish);
        EXPECT_TRUE(prompts.allShown()) << dish;
    }
    EXPECT_EQ(tree()->node("blu00010001")->text(0), "Пустое [0,00] [100]");
    EXPECT_EQ(tree()->node("blu00010001")->childCount(), 0);
    EXPECT_THAT(shownDishes(),
                ElementsAre("Пустое [0,00] [100]", "Уха [30,00] [200]", "Борщ [29,00] [250/10]"));
}

TEST_F(Adding, AnAddThatPutsNoDishInLeavesThePointFree)
{
    canteen.addCollection("Пустые", {{"Вода", "200", {}}});
    canteen.restart();
    open();
    prompts.expectMessage("В блюде нет продуктов!\nДобавление невозможно");
    addDish("Пустые", "Вода");
    EXPECT_TRUE(prompts.allShown());
    EXPECT_FALSE(menu.hasDishes());
    // The point of sale is locked by the first dish that really gets in, not by the attempt.
    EXPECT_TRUE(points()->isEnabled());

    addDish("Первые", "Уха");
    EXPECT_FALSE(points()->isEnabled());
}

TEST_F(Adding, ProductNodeAddsItsDishWithTheMarkupJustTyped)
{
    open();
    pickDish("Первые", "Уха");
    // Selects a product below the dish; adding from there must still take the whole dish.
    clickItem(recipes(), "Рыба     [70,000]");
    press(recipes(), Qt::Key_Return);
    retype(box("tMarg"), "10");
    press(box("tMarg"), Qt::Key_Return);
    // 30,00 with the markup of 10 percent.
    EXPECT_THAT(shownDishes(), ElementsAre("Уха [33,00] [200]"));
}

TEST_F(Adding, MarkupIsStoredOnClosingAndNeverPassesToAnotherDish)
{
    open();
    pickDish("Первые", "Уха");
    // The dish is not added, so the restart alone has to store the 15.
    retype(box("tMarg"), "15");
    restart();
    pickDish("Первые", "Уха");
    EXPECT_EQ(box("tMarg")->text(), "15");

    // With the table gone the markup of Борщ cannot be read. The box must then be empty and not go
    // on showing the 15 of Уха.
    canteen.context.costingBase().execute("DROP TABLE Margin");
    prompts.expectMessage("Margin");
    clickItem(recipes(), "Борщ");
    EXPECT_EQ(box("tMarg")->text(), "");
}

TEST_F(Adding, UnreadableCollectionIsReportedAndTheRestOfItsBaseIsAdded)
{
    const QString broken = listCollections(canteen.context).front().table;
    db::Database(canteen.context.dishBase().file(), db::Access::readWrite)
        .execute("DROP TABLE " + db::quoted(broken));
    open();
    // The message has to name the missing table; the dish from the other collection is added all
    // the same.
    prompts.expectMessage(broken);
    click(*window, "cmdAdd");
    EXPECT_EQ(selectedText(), "Рагу [52,00] [100]");
}

TEST_F(Adding, WholeBaseTakesStoredMarkupsAndRebuildsOncePerCollection)
{
    // The file name begins like a dish key, and the key blu00010001_blu.mdb below shows that the
    // two are not confused.
    canteen.addDishBase("blu.mdb", {"Первые", {{"Уха", "100", {{fish, 10, 10}}}}});
    canteen.connections.Reconnect_Slot(db::ConnSlot::dishes, "bl_base.mdb", "Base_ID");
    mMarg::Save_Margin(canteen.context, 100, {"Уха", "Первые", "blu.mdb"});
    // Counted after the reconnection, so these are the collections of bl_base.mdb.
    const auto collections = std::ssize(listCollections(canteen.context));
    open();
    // Created after the opening, so the rebuild that belongs to it is not counted.
    const QSignalSpy rebuilds(control<MenuTree>(*window, "trvMenu"), &MenuTree::rebuilt);

    selectInMenu("Ужин");
    clickItem(recipes(), "blu.mdb");
    click(*window, "cmdAdd");
    // The stored markup of 100 percent doubles 3,00 to 6,00.
    EXPECT_THAT(shownDishes(2), ElementsAre("Уха [6,00] [100]"));
    EXPECT_TRUE(recipes()->node("blu00010001_blu.mdb"));

    // A product of Ужин is enough as the place: the dishes go into the variant that contains it.
    selectInMenu("Рыба");
    clickItem(recipes(), "Основная база КВ");
    click(*window, "cmdAdd");
    // One rebuild for the single collection of blu.mdb, and one for each collection of the main
    // base.
    EXPECT_EQ(rebuilds.count(), 1 + collections);
    EXPECT_THAT(shownDishes(2).last(3),
                ElementsAre("Борщ [29,00] [250/10]", "Уха [30,00] [200]", "Рагу [52,00] [100]"));
    EXPECT_EQ(selectedText(), "Рагу [52,00] [100]");
    EXPECT_EQ(recipes()->selected()->text(0), "Основная база КВ");
}

TEST_F(Adding, DishBaseFollowsTheSelectionAndABrokenOneIsLeftOut)
{
    canteen.addDishBase("x.mdb", {"Проба", {{"Суфле", "100", {{fish, 12.5, 12.5}}}}});
    writeFile(canteen.config.basePath("dop_bb") + "/bad.mdb", "not a base");
    prompts.expectMessage("Не удалось открыть базу блюд: bad.mdb");
    open();
    EXPECT_THAT(itemTexts(recipes()), ElementsAre("Основная база КВ", "x.mdb", Canteen::additionalDishBase));

    // The second round switches back to a base that was left before, which must work as well as
    // the first visit.
    for (int round = 0; round < 2; ++round) {
        pickDish("Проба", "Суфле");
        EXPECT_EQ(canteen.connections.fileOf(db::ConnSlot::dishes), "dop_bb\\x.mdb");
        pickDish("Первые", "Уха");
        EXPECT_EQ(canteen.connections.fileOf(db::ConnSlot::dishes), "bl_base.mdb");
    }
    EXPECT_EQ(recipes()->node("pro000100010001_x.mdb")->text(0), "Рыба     [12,500]");

    canteen.settings.save(option::bShowDopBB, "0");
    canteen.bases.switchTo(BaseKind::dishes, "x.mdb");
    restart();
    // As the chosen base, x.mdb has keys without the file name that they carried as an additional
    // one.
    EXPECT_THAT(keysOf(recipes()), ElementsAre("mbl0001", "bbl00010001"));
    EXPECT_EQ(recipes()->node("bbl00010001")->text(0), "Проба");
}

TEST_F(Adding, ABaseOfMoreCollectionsThanAKeyHoldsIsCutWithABoxOfItsOwn)
{
    canteen.addDishBase("big.mdb", {"Сборник", {}});
    const db::Database big(canteen.config.basePath(canteen.bases.storedName(BaseKind::dishes, "big.mdb")),
                           db::Access::readWrite);
    // The recursion yields 2 to 10000, so 9999 copies join the one existing row.
    big.execute(
        "WITH RECURSIVE copy(number) AS (SELECT 2 UNION ALL SELECT number + 1 FROM copy WHERE number < "
        "10000) INSERT INTO Base_ID (BD_Name, BD_Table) SELECT BD_Name, BD_Table FROM Base_ID, copy");

    prompts.expectMessage("Невозможно обработать данное число: 10000");
    open();
    EXPECT_EQ(prompts.last().text, "Невозможно обработать данное число: 10000\nДлина больше 4");
    EXPECT_EQ(prompts.last().title, "Ориманта");
    EXPECT_THAT(itemTexts(recipes()),
                ElementsAre("Основная база КВ", "big.mdb", Canteen::additionalDishBase));
    // A key has four digits for the collection, so 9999 is the last that fits and the 10000th is
    // left out.
    EXPECT_EQ(recipes()->node("big.mdb")->childCount(), 9999);
}

TEST_F(Adding, NeedsAPlaceAndALivePointOfSale)
{
    open();
    pickDish("Первые", "Уха");
    // Without a selected node there is no place to insert, which is reported before the point of
    // sale matters.
    tree()->select(nullptr);
    prompts.expectMessage("Необходимо выделить область вставки");
    click(*window, "cmdAdd");

    canteen.context.costingBase().execute("DELETE FROM dt103 WHERE ID = 1");
    prompts.expectMessage("Ошибка, точка реализации отсутствует в списке");
    addDish("Первые", "Уха");

    canteen.context.costingBase().execute("DELETE FROM dt103");
    prompts.expectMessage("Нет точек реализации");
    restart();
    pickDish("Первые", "Уха");
    window->frame()->resize(1, 1);
    prompts.expectMessage("Ошибка, точка реализации отсутствует в списке");
    // Adding by Return in the markup box must meet the same check as adding by the button.
    press(box("tMarg"), Qt::Key_Return);
    EXPECT_FALSE(menu.hasDishes());
}

} // namespace
} // namespace orimanta::test
