/*
 * Runs the whole program over saved menus to check the preliminary costing and the summary that
 * prints chosen menus to a sheet. The fixture fills a canteen with products, a second point and
 * three dishes, then saves six menus straight to the costing base before the program starts. Tests
 * click through the windows by control name and script the prompts ahead of the action that raises
 * them. Results are read from the printed sheet and from the composer's tree. The last test puts a
 * real office in place of the one in memory.
 */
#include "data_folder/template_writer.h"
#include "menu/core/menu_storage.h"
#include "recipes/add_dish.h"
#include "running_program.h"
#include "settings/options.h"
#include "sheet_support/real_office.h"
#include "support/files.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QTreeWidget>

namespace orimanta::test {
namespace {

const QString dropQuestion = "Активное меню удалится";

/// The preliminary costing and the summary of menus beside the composer.
struct ReportWindows : RunningProgram {
    // The members below are initialised before this body runs, so save can already use recipes and
    // cafe.
    ReportWindows()
    {
        canteen.settings.save(option::bShowGroupMenu, "0");
        QDir().mkpath(canteen.root() + "/Шаблоны");
        writeFile(canteen.config.templatePath("menucalc.xlt"), "");

        // As texts, these dates have another order.
        save({2025, 12, 31}, "Ужин", "Рагу");
        save({2026, 3, 5}, "Завтрак", "Уха");
        save({2026, 3, 5}, "Обед", "Борщ");
        save({2026, 3, 5}, "Бар [VIP]", "Рагу");
        save({2026, 3, 6}, "Обед", "Уха");
        save({2026, 3, 7}, "Обед", "Борщ", cafe);
    }

    void save(QDate date, const QString& variant, const QString& dish, int point = Canteen::diningRoom)
    {
        ComposedMenu menu({variant});
        mMenu::Add_Bludo_To_Menu(canteen.context, menu, {dish, recipes, "0", 1, point});
        // Earlier::replace leaves other variants of the same date and point alone: 5 March keeps
        // its three menus.
        MenuStorage(canteen.context.costingBase(), "Menu")
            .SaveMenuToBase(menu, 1, {date, point}, MenuStorage::Earlier::replace);
    }

    void open(const QString& menuItem)
    {
        ASSERT_TRUE(start());
        showActive(main());
        choose(menuItem);
    }

    void composeFishSoup()
    {
        choose("menu");
        clickItem(view("trvBl"), "Проба");
        clickItem(view("trvBl"), "Уха     [200]");
        click(main(), "cmdAdd");
    }

    void selectDates(std::initializer_list<int> rows)
    {
        view("lvDates")->clearSelection();
        // A plain click would replace the selection, while a click with Ctrl adds its row to it.
        for (const int row : rows)
            clickItem(view("lvDates"), view("lvDates")->model()->index(row, 0), Qt::ControlModifier);
    }

    void summarise(std::initializer_list<int> rows)
    {
        // Brings the summary to the front, or opens it, before its list is used.
        choose("menu_svod");
        selectDates(rows);
        press(view("lvDates"), Qt::Key_Return);
    }

    /// The names and prices in the list of a blank, down to its first empty row.
    template <class Sheet>
    static QStringList linesOf(const Sheet& sheet)
    {
        QStringList lines;
        for (int row = 10;; ++row) {
            const auto text = [&](const char* column) { return sheet.text(column + QString::number(row)); };
            if (text("B").isEmpty())
                return lines;
            // Rows with a date or a variant have no price, and trimming removes the space left
            // after them.
            lines << (text("B") + ' ' + text("J")).trimmed();
        }
    }

    bool composerShows(const QString& dish)
    {
        const auto* tree = control<QTreeWidget>(main(), "trvMenu");
        // Dishes lie below the top level and their rows may hold more than the name, hence the
        // recursive search by beginning.
        return !tree->findItems(dish, Qt::MatchStartsWith | Qt::MatchRecursive).isEmpty();
    }

    QAbstractItemView* view(const QString& name) { return control<QAbstractItemView>(main(), name); }
    QComboBox* points() { return control<QComboBox>(main(), "cReal"); }

    // The order of these members matters: C++ initialises them as declared, and recipes needs beet
    // and meat.
    const int beet = canteen.addProduct("Свёкла", 40);
    const int meat = canteen.addProduct("Мясо", 500);
    const int cafe = canteen.addPoint("Кафе", 10);
    const QString recipes =
        canteen.addCollection("Проба", {{"Борщ", "250/10", {{beet, 100, 80}, {meat, 50, 40}}},
                                        {"Уха", "200", {{meat, 60, 50}}},
                                        {"Рагу", "100", {{meat, 104, 80}}}});
};

TEST_F(ReportWindows, CostingKeepsToItsOwnBaseAndLeavesTheComposerAlone)
{
    canteen.addDishBase("x.mdb", {"Чужая", {{"Борщ", "100", {{beet, 50, 40}}}}});
    open("menu");
    clickItem(view("trvBl"), "Чужая");
    // The costing opens while the composer is on this base and has to stay on it, although the
    // composer then moves to another one.
    choose("mnuCalcMini");
    composeFishSoup();

    choose("mnuCalcMini");
    doubleClickItem(view("tvBases"), "Борщ     [100]");
    // 50 g of beet at 40 come to 2,000, and 200,000 is a hundred times that.
    EXPECT_EQ(itemTexts(view("sCalc"), 4), (QStringList{"200,000", "200,000", "2,000", "100"}));

    // The composer still adds from the base that it was on.
    choose("menu");
    click(main(), "cmdAdd");
    const auto* menuTree = control<QTreeWidget>(main(), "trvMenu");
    EXPECT_EQ(menuTree->findItems("Уха", Qt::MatchStartsWith | Qt::MatchRecursive).size(), 2);
    EXPECT_FALSE(composerShows("Борщ"));
}

TEST_F(ReportWindows, SummaryListsTheSavedMenusOfThePointByDate)
{
    open("menu_svod");
    // The latest date comes first, and the menu saved for the other point is left out.
    EXPECT_EQ(itemTexts(view("lvDates"), 1), (QStringList{"Обед", "Завтрак", "Обед", "Бар [VIP]", "Ужин"}));
    EXPECT_EQ(itemTexts(view("lvDates")).first(), "06.03.2026");
    EXPECT_EQ(control<QLabel>(main(), "lblMEss")->text(), "Список прочитан");

    canteen.settings.save(option::bSorDateMenu, "1");
    // Opening starts the program anew, and with this option set the earliest date comes first.
    open("menu_svod");
    EXPECT_EQ(itemTexts(view("lvDates")).first(), "31.12.2025");

    points()->setCurrentText("Кафе");
    // Saved behind the window's back, so the list stays as it was until the same point is picked
    // again from the popup.
    save({2026, 3, 8}, "Обед", "Уха", cafe);
    EXPECT_EQ(itemTexts(view("lvDates")), QStringList{"07.03.2026"});
    points()->showPopup();
    press(points()->view(), Qt::Key_Return);
    EXPECT_EQ(itemTexts(view("lvDates")), (QStringList{"07.03.2026", "08.03.2026"}));

    choose("menu");
    prompts.expectQuestion("После смены подключения", true);
    click(main(), "cBaseCalc");
    prompts.expectMessage("Установлено подключение");
    doubleClickItem(view("lBases"), Canteen::additionalCostingBase);
    // The other costing base does not have this point, so both the choice and its dates must go.
    EXPECT_EQ(points()->findText("Кафе"), -1);
    EXPECT_EQ(itemTexts(view("lvDates")), QStringList());
    click(main(), "cForm");
    EXPECT_EQ(office.applications, 0);
}

TEST_F(ReportWindows, SummaryPrintsEachRunOfADateAsABlockAndLeavesTheLastInTheComposer)
{
    open("menu_svod");
    prompts.expectMessage("Вы выбраны даты для формирования!");
    summarise({});
    EXPECT_FALSE(main().findChild<QWidget*>("frmMenu"));

    // The rows are clicked out of order, but the sheet follows the list: rows 0, 1 and 3. Row 2
    // has the same date as its neighbours; leaving it out splits the run, so 05.03.2026 is printed
    // twice.
    summarise({3, 0, 1});
    EXPECT_EQ(linesOf(office.shownSheet()),
              (QStringList{"06.03.2026", "Обед", "Уха 30,00", "05.03.2026", "Завтрак", "Уха 30,00",
                           "05.03.2026", "Бар [VIP]", "Рагу 52,00"}));
    EXPECT_TRUE(control(main(), "frmMenu")->isVisible());
    // The menu printed last stays in the composer, with its date and its dish.
    EXPECT_EQ(control<QDateEdit>(main(), "dtpDate")->date(), QDate(2026, 3, 5));
    EXPECT_TRUE(composerShows("Рагу"));
    EXPECT_FALSE(composerShows("Уха"));
}

TEST_F(ReportWindows, SummaryAsksBeforeItDropsTheComposersDishes)
{
    open("menu_svod");
    points()->setCurrentText("Кафе");
    composeFishSoup();
    // A refusal must keep the composer's dish and start no office.
    prompts.expectQuestion(dropQuestion, false);
    summarise({0});
    EXPECT_TRUE(composerShows("Уха"));
    EXPECT_EQ(office.applications, 0);

    prompts.expectQuestion(dropQuestion, true);
    summarise({0});
    // 100 g of beet at 40 and 50 g of meat at 500 make 4 + 25 = 29, and the point's 10 percent
    // bring it to 31,90.
    EXPECT_EQ(linesOf(office.shownSheet()), (QStringList{"07.03.2026", "Обед", "Борщ 31,90"}));
    EXPECT_EQ(control<QComboBox>(main(), "cboReal")->currentText(), "Кафе");
}

TEST_F(ReportWindows, SummaryStopsWhenItsPointOrDateIsNotToBeHad)
{
    const db::Database base = canteen.context.costingBase();
    // Written past the program, which gives the summary a date that it cannot read.
    base.execute("UPDATE Menu SET [Date] = 'вчера' WHERE NameMenu = 'Ужин'");
    open("menu");
    composeFishSoup();
    // The composer is open before this rename and the summary opens after it, so the two know the
    // point by different names.
    base.execute("UPDATE dt103 SET l1 = 'Бистро' WHERE ID = ?", {cafe});

    prompts.expectMessage("Неверная дата меню: вчера");
    summarise({0, 4});

    points()->setCurrentText("Бистро");
    prompts.expectQuestion(dropQuestion, true);
    prompts.expectMessage("Изменены точки реализации!");
    summarise({0});

    // Now the point chosen in the summary is gone from the base altogether.
    base.execute("DELETE FROM dt103 WHERE ID = ?", {cafe});
    prompts.expectMessage("Ошибка, точка реализации отсутствует в списке");
    summarise({0});

    // None of the three failed attempts may cost the composer its dish or start the office.
    EXPECT_TRUE(composerShows("Уха"));
    EXPECT_EQ(office.applications, 0);
}

TEST_F(ReportWindows, SummaryOfThreeDaysThroughTheRealOffice)
{
    RealOffice real;
    // Real templates take the place of the empty file that the fixture wrote, since this office
    // has to open them.
    data::writeTemplates(canteen.root(), real.office());
    // Has to come before open, because the program is handed its office when it is created.
    officeInUse = &real.office();
    open("menu_svod");
    summarise({0, 1, 2, 3, 4});

    const XlsSheet sheet = real.shownSheet();
    // With row 2 selected too, the three menus of 5 March form one run under a single date.
    EXPECT_EQ(linesOf(sheet),
              (QStringList{"06.03.2026", "Обед", "Уха 30,00", "05.03.2026", "Завтрак", "Уха 30,00", "Обед",
                           "Борщ 29,00", "Бар [VIP]", "Рагу 52,00", "31.12.2025", "Ужин", "Рагу 52,00"}));
    EXPECT_EQ(sheet.text("A5"), "31.12.2025");
    EXPECT_EQ(real.hiddenCount(), 0);
}

} // namespace
} // namespace orimanta::test
