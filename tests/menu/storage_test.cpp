/*
 * Drives the menu window through saving and loading days, and checks both the rows in the Menu
 * table and what a fresh window makes of them. Tests compose a menu through the controls or insert
 * rows directly, then load a day and compare text snapshots of the menu or the captions in its
 * tree. A prompt is scripted before the action that raises it, because the answer has to be ready
 * when the window asks. Where a test restarts between saving and loading, the composed menu is
 * emptied, so what is compared afterwards came from the base.
 */
#include "composer_fixture.h"

#include "util/regional.h"

namespace orimanta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Everything that saving promises to keep, a line of text for each product line.
QStringList contentsOf(const ComposedMenu& menu)
{
    // One row is made per product line, so a dish without lines leaves no trace here. The position
    // restarts at 1 in each variant and makes a changed order of dishes show up as a difference.
    QStringList rows;
    for (int variant = 1; variant <= menu.variantCount(); ++variant) {
        for (int position = 0; const MenuLine& dish : menu.dishes(variant)) {
            ++position;
            for (const MenuProdLine& line : menu.productLines(dish)) {
                const CardRegistration card = line.registration();
                QStringList values{menu.variantName(variant),
                                   dish.FullName,
                                   dish.out,
                                   dish.dishNumber(),
                                   dish.compositionText(),
                                   line.productCodeText(),
                                   line.FullName,
                                   line.ShortName,
                                   line.dishName(),
                                   line.collection(),
                                   line.out,
                                   card.cardNumber,
                                   card.costingNumber,
                                   card.date,
                                   card.firstDate};
                // Seventeen significant digits tell any two different doubles apart, so a value
                // rounded on its way through the base fails the comparison even when its caption
                // looks the same.
                for (const double value : {1.0 * position, 1.0 * card.registerCode, dish.markup(),
                                           dish.portions(), line.Brutto, line.Netto, line.cost()})
                    values << QString::number(value, 'g', 17);
                rows << values.join('|');
            }
        }
    }
    return rows;
}

struct Storage : ComposerTest {
    // Writes straight to the table, past the window. Both strings are pasted into the SQL as they
    // are, so text values must bring their own quotes.
    void insertRows(const QString& fields, const QString& rows)
    {
        canteen.context.costingBase().execute("INSERT INTO Menu (" + fields + ") VALUES " + rows);
    }

    // Scripts the answer for one case only: the question names Обед and 05.03.2026, so a test that
    // saves another day or variant needs its own. Call it before save().
    void saveOver(bool replace)
    {
        prompts.expectQuestion("Обед на 05.03.2026\n уже существует в базе.\n Удалить его?", replace);
    }
};

// Changes a price, an output, the portions, the order and the date before saving, so that each of
// them has to survive as changed and not be worked out again from the recipes.
TEST_F(Storage, DayComesBackAfterARestartAsItWasComposed)
{
    canteen.settings.save(option::bShowFullHS, "1");
    open();
    addFourDishes();
    addDish("Первые", "Уха", "Банкет [VIP]");
    addDish("Первые", "Уха", "Банкет [VIP]");
    selectInMenu("Мясо");
    prompts.expectInput("новую цену", "612,34");
    press(tree(), Qt::Key_Return);
    selectInMenu("Борщ");
    prompts.expectInput("стоимость", "45");
    press(tree(), Qt::Key_Return);
    click(*window, "cDown");
    selectInMenu("Уха");
    prompts.expectInput("новый выход", "250,5");
    press(tree(), Qt::Key_Space);
    prompts.expectInput("порций", "40");
    press(showPortions(), Qt::Key_Return);
    control<QTabWidget>(*window, "tsMenu")->setCurrentIndex(0);
    control<QDateEdit>(*window, "dtpDate")->setDate({2026, 4, 1});
    // The snapshot must be taken before the restart, which leaves the menu without dishes.
    const QStringList composed = contentsOf(menu);
    save();

    restart();
    ASSERT_FALSE(menu.hasDishes());
    load("01.04.2026");

    EXPECT_EQ(contentsOf(menu), composed);
    // Уха costs 30,00 for 200, so an output of 250,5 gives 30 * 250.5 / 200 = 37.575, shown as
    // 37,58.
    EXPECT_THAT(shownDishes(),
                ElementsAre("Рагу [63,23] [100]", "Борщ [45,00] [250/10]", "Уха [37,58] [250,5]"));
    // Two identical dishes in one variant must come back as two, and the brackets in the variant's
    // own name must not be taken for a total.
    EXPECT_THAT(shownDishes(3), ElementsAre("Уха [30,00] [200]", "Уха [30,00] [200]"));
    EXPECT_EQ(control<QDateEdit>(*window, "dtpDate")->date(), QDate(2026, 4, 1));
    EXPECT_EQ(selectedText(), "Обед");
    EXPECT_FALSE(points()->isEnabled());
}

// Three saves over the same day: one declined, one that fails while writing, and one that
// succeeds. Only the last may change what the base holds.
TEST_F(Storage, EarlierVariantIsReplacedOnlyWithConsentAndOnlyWhole)
{
    open();
    addDish("Первые", "Борщ");
    save();
    const QStringList earlier = contentsOf(menu);
    const MenuStorage storage(canteen.context.costingBase(), "Menu");
    // Reads the day through a separate storage object, so the check sees the base and not the menu
    // still open in the window.
    const auto saved = [&] { return contentsOf(storage.read({{2026, 3, 5}, 1}, {"Обед"})); };
    // The output text 250/10 is stored as the number 250 + 10 = 260, and the dish fills two rows,
    // which makes 520 in all.
    EXPECT_EQ(number("SELECT SUM(Out) FROM Menu WHERE sOut = '250/10' AND [Хим_состав] IS NULL"), 2 * 260);

    addDish("Первые", "Уха");
    saveOver(false);
    save();
    EXPECT_EQ(saved(), earlier);

    // The card number that is no number sits in the second dish. A save that removed the old rows
    // and then stopped halfway would leave the day empty or partial, and the next comparison would
    // show it.
    MenuProdLine& last = menu.productLines(2).Item(1);
    last.setRegistration({.cardNumber = "не число"});
    saveOver(true);
    prompts.expectMessage("Не сохранено меню: Обед");
    save();
    EXPECT_EQ(saved(), earlier);

    last.setRegistration({});
    saveOver(true);
    save();
    EXPECT_EQ(saved(), contentsOf(menu));
}

// Борщ is added twice with Рагу between, so loading has to keep the two apart and in order for the
// second save to give equal rows.
TEST_F(Storage, LoadedMenuSavedAgainLeavesTheSameRows)
{
    const auto rows = [&] {
        QStringList values;
        for (const db::RecordSet& row : canteen.context.costingBase().Open_Table("Menu")) {
            for (const QString& field : row.fieldNames()) {
                // ID is left out because saving again makes new records. Nulls are skipped, so a
                // field that turns from null into an empty text or a zero still shows up as an
                // extra entry.
                if (const db::Value value = row.Get_Field(field); field != "ID" && !value.isNull())
                    values << field + '=' + value.text();
            }
        }
        return values;
    };
    canteen.settings.save(option::bShowHSMenu, "1");
    open();
    addDish("Первые", "Борщ");
    addDish("Вторые", "Рагу");
    addDish("Первые", "Борщ");
    save();
    const QStringList first = rows();
    // 1899-12-30 is day zero of OLE Automation dates. Four rows carry it, and loading must not
    // turn it into something that is saved differently.
    EXPECT_EQ(number("SELECT COUNT(*) FROM Menu WHERE [Дата_Сост] LIKE '1899-12-30%'"), 4);

    restart();
    load("05.03.2026");
    saveOver(true);
    save();
    EXPECT_EQ(rows(), first);
}

// Rows are found again by variant name, so two variants called Обед cannot be told apart in the
// base. They are written as one menu with a warning, and loading puts both dishes into one
// variant.
TEST_F(Storage, VariantsOfOneNameAreSavedTogetherInsteadOfOverEachOther)
{
    canteen.MenuTypes = QStringList{"Обед", "Обед"};
    open();
    addDish("Вторые", "Рагу");
    // The second variant has to be selected by its node, since its name would also match the
    // first.
    tree()->select(tree()->node("mmn0002"));
    pickDish("Первые", "Уха");
    click(*window, "cmdAdd");
    prompts.expectMessage("сохранены как одно меню: Обед");
    save();

    restart();
    load("05.03.2026");
    EXPECT_THAT(shownDishes(), ElementsAre("Рагу [52,00] [100]", "Уха [30,00] [200]"));
}

// The point is deleted after the window has filled its list, so the window still offers it. Saving
// has to look it up again and stop before writing.
TEST_F(Storage, NothingIsSavedForAPointOfSaleThatIsGone)
{
    open();
    addDish("Первые", "Уха");
    canteen.context.costingBase().execute("DELETE FROM dt103 WHERE ID = 1");
    prompts.expectMessage("Ошибка, точка реализации отсутствует в списке");
    pickFromPopup(tree(), {"Сохранить"});
    EXPECT_EQ(number("SELECT COUNT(*) FROM Menu"), 0);
}

// Covers the list of saved dates: how it is sorted, when it is filled again, and that typing a
// date followed by Return loads nothing.
TEST_F(Storage, DatesFollowThePointOfSaleAndOnlyAChosenOneLoads)
{
    insertRows("ID_Real, [Date], NameMenu, NameBl",
               "(1, '15.01.2024', 'А', 'Чай'), (1, '01.02.2024', 'А', 'Чай'), "
               "(1, '03.01.2024', 'А', 'Чай'), (1, '03.01.2024', 'Б', 'Чай')");
    open();
    // The order is that of the text, not the calendar: 01.02.2024 comes before 03.01.2024. The day
    // with two variants is listed once.
    EXPECT_THAT(itemTexts(dates()->view()), ElementsAre("01.02.2024", "03.01.2024", "15.01.2024"));
    EXPECT_THAT(canteen.status.texts, ElementsAre("Загрузка дат...", "Загрузка дат...OK"));

    type(dates(), "03.01.2024");
    press(dates(), Qt::Key_Return);
    EXPECT_FALSE(menu.hasDishes());

    // The new day is added behind the window's back. Choosing the same point again is enough to
    // read the dates anew, which gives 4 instead of 3.
    insertRows("ID_Real, [Date]", "(1, '20.01.2024')");
    points()->showPopup();
    press(points()->view(), Qt::Key_Return);
    EXPECT_EQ(dates()->count(), 4);

    press(points(), Qt::Key_Down);
    EXPECT_EQ(dates()->count(), 0);
}

// Rows become one dish when variant, name, BaseName and output all agree. The two rows with А and
// 200 add up to 1 + 4 = 5,00, while Б or an output of 100 makes a dish of its own.
TEST_F(Storage, RowsWithAbsentValuesLoadAndGroupByWhatTheyHave)
{
    insertRows(
        "ID_Real, [Date], NameMenu, NameBl, BaseName, Out, Price",
        "(1, '01.02.2024', 'я', 'Чай', 'А', 200, 1), (1, '01.02.2024', 'я', 'Чай', 'Б', 200, 2), "
        "(1, '01.02.2024', 'я', 'Чай', 'А', 200, 4), (1, '01.02.2024', 'я', 'Чай', 'А', 100, 8), "
        "(1, '01.02.2024', 'Я', 'Морс', 'А', 100, 16), (1, '01.02.2024', NULL, NULL, NULL, NULL, NULL)");
    open();
    load("01.02.2024");

    // Variant names differing only in case stay separate, and a null name becomes an empty one
    // instead of dropping the row.
    EXPECT_THAT(itemTexts(tree()), ElementsAre("я", "Я", ""));
    EXPECT_THAT(shownDishes(1), ElementsAre("Чай [5,00] [200]", "Чай [2,00] [200]", "Чай [8,00] [100]"));
    EXPECT_THAT(shownDishes(2), ElementsAre("Морс [16,00] [100]"));
    EXPECT_THAT(shownDishes(3), ElementsAre(" [0,00] [0]"));
}

// The row with KodProd 7 gets a question mark for its price, and the failure must not stop the
// dish after it from being built and priced.
TEST_F(Storage, PriceThatCannotBeWorkedOutIsShownAsUnknownAndReportedOnce)
{
    canteen.settings.save("Перевод", "1", "7;40;1");
    insertRows("ID_Real, [Date], NameMenu, NameBl, KodProd, Price",
               "(1, '01.02.2024', 'А', 'Омлет', 7, 1), (1, '01.02.2024', 'А', 'Чай', 8, 2)");
    open();
    prompts.expectMessage("Generate_Tree_Menu");
    load("01.02.2024");
    EXPECT_THAT(shownDishes(), ElementsAre("Омлет [?] [0]", "Чай [2,00] [0]"));
}

// Covers the calls that let other code steer this window: asking to drop the menu, choosing a
// point and showing chosen variants of a saved day.
TEST_F(Storage, SummaryDrivesTheWindowThroughSavedDays)
{
    const int cafe = canteen.addPoint("Кафе");
    insertRows("ID_Real, [Date], NameMenu, NameBl",
               QString("(%1, '01.02.2024', 'А', 'Чай'), (%1, '01.02.2024', 'Б', 'Морс')").arg(cafe));
    open();
    // An empty menu can be dropped without a question; with one dish in it the user is asked, and
    // a refusal is passed back as false.
    EXPECT_TRUE(window->mayDropMenu());
    addDish("Первые", "Уха");
    prompts.expectQuestion("Активное меню удалится", false);
    EXPECT_FALSE(window->mayDropMenu());

    // The identifier and the name must both fit. With the wrong name the call returns false and
    // leaves the composed menu as it was.
    EXPECT_FALSE(window->selectPoint({cafe, "Бар"}));
    EXPECT_TRUE(menu.hasDishes());
    EXPECT_TRUE(window->selectPoint({cafe, "Кафе"}));
    EXPECT_THAT(shownDishes(), IsEmpty());

    // Only the variants named in the list are loaded, so Чай from А stays out although it belongs
    // to the same day.
    window->showSavedMenu({2024, 2, 1}, cafe, {"Б"});
    EXPECT_THAT(shownDishes(), ElementsAre("Морс [0,00] [0]"));
    EXPECT_EQ(points()->currentText(), "Кафе");
}

// The lookup goes from strict to loose. ОБЕД finds the third variant by exact case, обед falls
// back to the first that matches without case, and "Обед [123,45]" matches only once the bracket
// is cut off. "[Обед" has nothing before its bracket and finds none.
TEST(VariantNames, WholeNameIsTriedBeforeTheTotalIsCutOff)
{
    const ComposedMenu menu({"Обед", "Обед [VIP]", "ОБЕД"});
    const std::pair<QString, int> cases[] = {
        {"обед", 1}, {"ОБЕД", 3}, {"Обед [VIP]", 2}, {"Обед [123,45]", 1}, {"[Обед", -1}, {"Ужин", -1},
    };
    for (auto [name, variant] : cases)
        EXPECT_EQ(GetIDMenuGromName(menu, name), variant) << name.toStdString();
}

} // namespace
} // namespace orimanta::test
