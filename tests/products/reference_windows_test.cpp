/*
 * Tests the three small windows that maintain points of sale, suppliers and menu names. A shared
 * fixture opens the window under test and wraps adding, renaming and deleting together with the
 * prompts they raise. Points and suppliers are compared with their tables in the costing base,
 * menu names with the settings and the list the program uses. Entries with equal or missing names
 * recur, since an action has to hit the chosen record and not one that looks like it.
 */
#include "canteen/canteen.h"
#include "products/reference/points_window.h"
#include "products/reference/suppliers_window.h"
#include "products/reference/variants_window.h"
#include "recipes/points_of_sale.h"
#include "recipes/pricing.h"
#include "support/widgets.h"
#include "util/menu_variants.h"
#include "widgets/grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>

namespace orimanta::test {
namespace {

template <class Window>
struct ReferenceWindow : testing::Test {
    void open()
    {
        window = std::make_unique<Window>(canteen.context);
        showActive(*window);
    }

    QListWidget* list() const { return window->template findChild<QListWidget*>(); }
    // Clicks by position, because names may occur twice.
    void select(int row) { clickItem(list(), list()->model()->index(row, 0)); }

    void add(const std::optional<QString>& answer)
    {
        prompts.expectInput("Введите наименование:", answer);
        click(*window, "cAdd");
    }

    void rename(int row, const std::optional<QString>& answer)
    {
        prompts.expectInput("Введите новое название:", answer);
        doubleClickItem(list(), list()->model()->index(row, 0));
    }

    void remove(int row, bool yes = true)
    {
        select(row);
        // Reads the text before the key is pressed, as the entry is gone once the question is
        // confirmed.
        prompts.expectQuestion("Удалить - '" + list()->item(row)->text() + "' ?", yes);
        press(list(), Qt::Key_Delete);
    }

    /// "l1|l2" of each row.
    QStringList stored(const QString& table) const
    {
        QStringList rows;
        for (const db::RecordSet& row : canteen.context.costingBase().Open_Table(table))
            rows << row.Get_Field("l1").text() + '|' + row.Get_Field("l2").text();
        return rows;
    }

    void execute(const QString& sql) { canteen.context.costingBase().execute(sql); }

    Canteen canteen;
    // Refers into canteen and so must be declared after it. The window comes last so that it is
    // destroyed before the canteen whose context it was given.
    ScriptedPrompts& prompts = canteen.prompts;
    std::unique_ptr<Window> window;
};

struct Points : ReferenceWindow<fReal> {
    Points()
    {
        execute("DELETE FROM dt103");
        // Two points share a name, and the third has neither a name nor a numeric markup.
        execute("INSERT INTO dt103 (l1, l2) VALUES ('Кафе', '5'), ('Кафе', '7.5'), (NULL, 'нет')");
        open();
    }

    QLineEdit* markup() const { return control<QLineEdit>(*window, "tNac"); }
};

TEST_F(Points, EachEntryActsOnItsOwnPointWhateverItsName)
{
    EXPECT_EQ(itemTexts(list()), (QStringList{"Кафе", "Кафе", "(без имени)"}));
    EXPECT_EQ(markup()->text(), "5");
    press(list(), Qt::Key_Tab);
    EXPECT_TRUE(markup()->hasFocus());
    select(1);
    EXPECT_EQ(markup()->text(), "7,5");
    retype(markup(), "12.5");
    // Leaving the entry stores its markup, so the second "Кафе" now holds 12,5. The text "нет" is
    // shown as 0 but must stay in the table as long as nobody edits it.
    select(2);
    EXPECT_EQ(markup()->text(), "0");
    rename(2, "Бар \"О'Нил\"");
    add("Кафе");
    EXPECT_EQ(markup()->text(), "0");
    remove(0);
    EXPECT_EQ(stored("dt103"), (QStringList{"Кафе|12,5", "Бар \"О'Нил\"|нет", "Кафе|"}));

    // Nothing is selected after a deletion, so nothing more can be deleted or marked up.
    click(*window, "cDel");
    EXPECT_FALSE(markup()->isEnabled());
    select(2);
    retype(markup(), "3");
    window->close();
    EXPECT_EQ(stored("dt103"), (QStringList{"Кафе|12,5", "Бар \"О'Нил\"|нет", "Кафе|3"}));
}

TEST_F(Points, RefusalsAndBadInputStoreNothing)
{
    const QStringList before = stored("dt103");
    // Both no answer at all and an empty name must leave the table unchanged.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>("")}) {
        add(answer);
        rename(0, answer);
    }
    remove(0, false);
    for (const char* text : {"1,2,3", "-", ",", "abc"}) {
        retype(markup(), text);
        // Moving away and back drops the text. The final comparison also shows that merely
        // visiting the second point does not rewrite its "7.5" with a comma.
        select(1);
        select(0);
        EXPECT_EQ(markup()->text(), "5") << text;
    }
    EXPECT_EQ(stored("dt103"), before);
}

TEST_F(Points, AFailedWriteIsReportedAndLeavesTheList)
{
    const QStringList before = itemTexts(list());
    // Reading still works, so after each refused write the window can show the stored state again:
    // the same list and a markup of 5.
    execute("PRAGMA query_only = ON");
    prompts.expectInput("Введите наименование:", "Бар");
    prompts.expectMessage("fReal");
    press(list(), Qt::Key_Insert);
    prompts.expectQuestion("Удалить", true);
    prompts.expectMessage("fReal");
    click(*window, "cDel");
    retype(markup(), "9");
    prompts.expectMessage("fReal");
    press(markup(), Qt::Key_Return);
    EXPECT_EQ(itemTexts(list()), before);
    EXPECT_EQ(markup()->text(), "5");
}

TEST_F(Points, AMarkupTypedBeforeASwitchStaysInItsBaseAndPricesTheProducts)
{
    const int beef = canteen.addProduct("Вырезка", 500);
    const int point = listPointsOfSale(canteen.context).front().ID;
    retype(markup(), "20");
    // The typed 20 has to be written to the old base before the window loads the other one.
    canteen.bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    const PointOfSale branch = listPointsOfSale(canteen.context).front();
    EXPECT_EQ(itemTexts(list()), QStringList{branch.name});
    EXPECT_NE(mReal::Get_Real_Markup(canteen.context, branch.ID), 20);

    canteen.bases.switchTo(BaseKind::costing, "");
    // 500 plus 20% is 600, and the expected 0.6 is a thousandth of it; WithUnitKoef is left at its
    // default here.
    EXPECT_DOUBLE_EQ(Продукты::Get_Price_Prod(canteen.context, beef, {.IdReal = point}), 0.6);
}

struct Suppliers : ReferenceWindow<frmPostavshiki> {
    Grid* grid() const { return control<Grid>(*window, "sgrPostav"); }
};

TEST_F(Suppliers, AnEmptyListTakesNamelessSuppliersByTheMouseAlone)
{
    execute("DELETE FROM dt101");
    open();
    // On an empty list the helper finds no popup, so the first supplier has to be added through a
    // right click on the empty area.
    EXPECT_EQ(openPopup(grid()), nullptr);

    QContextMenuEvent rightButton(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
    QApplication::sendEvent(grid()->viewport(), &rightButton);
    auto* popup = control<QMenu>(*window, "cPPostav");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(menuItem(popup, {"Удалить"})->isEnabled());
    popup->close();
    menuItem(popup, {"Добавить"})->trigger();
    pickFromPopup(grid(), {"Добавить"});
    EXPECT_EQ(stored("dt101"), (QStringList{"|", "|"}));
    EXPECT_EQ(grid()->selectedRow(), 1);

    prompts.expectQuestion("Удалить поставщика ''?", true);
    pickFromPopup(grid(), {"Удалить"});
    // The two suppliers look alike, so only the key tells that the selected second one was deleted
    // and the first one kept.
    EXPECT_EQ(canteen.context.costingBase().Open_Table("dt101").Get_Field("ID").whole(), grid()->rowKey(0));
}

TEST_F(Suppliers, TheListFollowsTheBaseAndDeletesByKey)
{
    canteen.settings.update("Поставщики", {{"Col1Order", "2"}, {"Col2Order", "1"}, {"col2", "260"}});
    canteen.bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    execute("DELETE FROM dt101");
    execute("INSERT INTO dt101 (l1, l2) VALUES ('О''Нил', 'рыба'), ('Ферма', 'молоко'), ('Склад', '')");
    // Back to the standard base, so that the window opens there and meets the prepared rows only
    // through a switch while it is open.
    canteen.bases.switchTo(BaseKind::costing, "");
    open();
    EXPECT_EQ(grid()->displayPosition(1), 1);
    EXPECT_EQ(grid()->columnWidth(1), 260);

    canteen.bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    EXPECT_EQ(itemTexts(grid(), 1), (QStringList{"рыба", "молоко", ""}));
    // Removes the row behind the window's back while the list still shows it. Confirming the
    // deletion must then take only this entry off the list and leave the other suppliers alone.
    execute("DELETE FROM dt101 WHERE l2 = 'рыба'");
    for (const bool yes : {false, true}) {
        clickCell(grid(), 0, 0);
        prompts.expectQuestion("Удалить поставщика 'О'Нил'?", yes);
        pickFromPopup(grid(), {"Удалить"});
    }
    EXPECT_EQ(itemTexts(grid()), (QStringList{"Ферма", "Склад"}));
    EXPECT_EQ(stored("dt101"), (QStringList{"Ферма|молоко", "Склад|"}));
}

using Variants = ReferenceWindow<frmRenameMenu>;

TEST_F(Variants, EveryChangeClosesTheGapsAndReachesTheProgram)
{
    // The empty second name and the jump to the ninth are gaps: the list opens as А, Б, В. Adding,
    // renaming Б and removing А leaves Постное, В, Г, renumbered from 1.
    canteen.settings.update("Calc", {{"Menu1", "А"}, {"Menu2", ""}, {"Menu3", "Б"}, {"Menu9", "В"}});
    open();
    add("Г");
    rename(1, "Постное");
    remove(0);
    EXPECT_EQ(canteen.MenuTypes, (QStringList{"Постное", "В", "Г"}));
    EXPECT_EQ(itemTexts(list()), canteen.MenuTypes);
    EXPECT_EQ(canteen.settings.text("Calc", "Menu2"), "В");

    while (list()->count() > 0)
        remove(0);
    // Without any names the program falls back to its three default menus; the first name added
    // replaces them all.
    EXPECT_EQ(canteen.MenuTypes, (QStringList{"Основное меню", "Диетическое меню", "Банкетное меню"}));
    add("Одно");
    EXPECT_EQ(canteen.MenuTypes, QStringList{"Одно"});
}

TEST_F(Variants, TheHundredthNameIsTheLast)
{
    saveMenuVariants(canteen.settings, QStringList(99, "Меню"));
    open();
    add("Сотое");
    prompts.expectMessage("больше 100");
    // Clicked directly rather than through add(), because at 100 names a message appears in place
    // of the question for a name.
    click(*window, "cAdd");
    EXPECT_EQ(list()->count(), 100);
    EXPECT_EQ(canteen.MenuTypes.last(), "Сотое");
}

} // namespace
} // namespace orimanta::test
