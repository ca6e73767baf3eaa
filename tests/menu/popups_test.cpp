/*
 * Opens the popups of the menu tree and of the portions list, checks which items are enabled and
 * runs the exports behind them. Workbooks land in the in-memory office, so a test can count them,
 * see which template was used and read cells, while cards exported to a folder are looked for on
 * disk. The stock records are checked through a query.
 */
#include "composer_fixture.h"

#include "support/files.h"

#include <QDir>

namespace orimanta::test {
namespace {

struct Popups : ComposerTest {
    void SetUp() override
    {
        // The template files are empty and only have to exist; the cells to fill come from
        // office.definedNames where a test needs them.
        for (const char* name : {"calc.xlt", "menucalc.xlt", "svod_calc.xlt"})
            writeFile(canteen.config.templatePath(name), {});
    }
};

TEST_F(Popups, CorrectionsAreOfferedByTheKindOfNode)
{
    open();
    addDish("Первые", "Уха");
    const struct {
        const char* key;
        bool forDish, forProduct;
    } cases[] = {{"mmn0001", false, false},
                 {"smn00010001", false, false},
                 {"blu00010001", true, false},
                 {"pro00010001", false, true},
                 {"", true, false}};
    // The last case has nothing selected: the dish corrections are still offered, and only the
    // product one is not.
    for (const auto& [key, forDish, forProduct] : cases) {
        SCOPED_TRACE(key);
        tree()->select(tree()->node(key));
        QMenu* popup = openPopup(tree());
        EXPECT_EQ(menuItem(popup, {"Корректировка цены"})->isEnabled(), forDish);
        EXPECT_EQ(menuItem(popup, {"Изменение выхода"})->isEnabled(), forDish);
        EXPECT_EQ(menuItem(popup, {"Исправление цены продукта"})->isEnabled(), forProduct);
        popup->close();
    }
}

TEST_F(Popups, EachExportCoversTheRightPartOfTheMenu)
{
    office.definedNames = {{"Старт_Табл", "A5"}, {"Код_Кол", "A5"},   {"Имя_Кол", "B5"},
                           {"Брутто_Кол", "C5"}, {"Нетто_Кол", "D5"}, {"Предпр_Имя", "A1"},
                           {"Дата_Яч", "A2"}};
    open();
    addFourDishes();
    const struct {
        const char* node;
        QStringList item;
        const char* templateName;
        std::size_t workbooks;
    } cases[] = {
        {"Уха", {"Экспорт меню", "Excel"}, "menucalc.xlt", 2},
        {"Уха", {"Экспорт меню", "в один бланк"}, "menucalc.xlt", 1},
        {"Вторые", {"Экспорт выбранного меню", "Excel"}, "menucalc.xlt", 1},
        {"Рыба", {"Экспорт выбранного меню", "Excel"}, "menucalc.xlt", 2},
        {"Уха", {"Экспорт калькуляции", "Excel"}, "calc.xlt", 1},
        {"Обед", {"Экспорт калькуляции", "Excel"}, "calc.xlt", 3},
        {"Уха", {"Экспорт всей калькуляции", "Excel"}, "calc.xlt", 4},
        {"Уха", {"Экспорт всей калькуляции", "в Excel (одна книга)"}, "calc.xlt", 2},
        {"Уха", {"Расчет продуктов"}, "svod_calc.xlt", 1},
        {"Ужин", {"Расчет продуктов выбранного меню"}, "svod_calc.xlt", 1},
    };
    for (const auto& [node, item, templateName, workbooks] : cases) {
        SCOPED_TRACE(item.join(" > ").toStdString() + " on " + node);
        // The office keeps the workbooks of earlier cases, so each case counts only what it added.
        const std::size_t before = office.shown().size();
        selectInMenu(node);
        pickFromPopup(tree(), item);
        // This has to stop the test on a mismatch, because back() below must not run on an empty
        // list.
        ASSERT_EQ(office.shown().size() - before, workbooks);
        EXPECT_EQ(QFileInfo(office.shown().back().templatePath).fileName(), templateName);
    }
    EXPECT_EQ(office.shown().front().sheet().text("B7"), points()->currentText());
    EXPECT_EQ(office.shown().back().sheet().text("A2"), "05.03.2026");
    // The last workbook is the statement for Ужин. Its table starts in row 5, and the two products
    // of Рагу fill rows 5 and 6.
    EXPECT_EQ(office.shown().back().sheet().lastRow(), 6);
}

TEST_F(Popups, CardsGoIntoAFolderAndTheStatementIntoTheStockRecords)
{
    open();
    // Without dishes there is nothing to write off, so the item is disabled.
    EXPECT_FALSE(menuItem(openPopup(showPortions()), {"Сохранить в учете"})->isEnabled());
    restart();
    addDish("Первые", "Уха");

    const QTemporaryDir folder;
    // Replaced by a function that does nothing, so that the export does not show the folder on the
    // desktop.
    reports.showFolder = [](const QString&) {};
    prompts.expectFolder("Выберите папку", folder.path());
    prompts.expectMessage("Карты сохранены в папку!");
    pickFromPopup(tree(), {"Экспорт всей калькуляции", "в папку"});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Уха.xls"});

    QTreeWidget* list = showPortions();
    // The row selected at first is the variant, so its only dish gets the 3 portions.
    prompts.expectInput("порций", "3");
    press(list, Qt::Key_Return);
    prompts.expectInput("Оставьте примечание к операции:", "");
    prompts.expectMessage("Ведомость подготовлена для списания");
    pickFromPopup(list, {"Сохранить в учете"});
    // One portion of Уха takes 100 g of fish before cleaning, so three portions write off 300.
    EXPECT_EQ(number("SELECT SUM([Брутто]) FROM [Расход_Товара]"), 300);
}

} // namespace
} // namespace orimanta::test
