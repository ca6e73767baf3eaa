/*
 * Checks which costing cards the card commands make, in what order they come, how they are spread
 * over workbooks or files, and what the user is told when something fails. The office only
 * remembers, so the tests look at shown sheets, at the files in a temporary folder and at scripted
 * prompts. Prompts are scripted before the command that raises them.
 */
#include "documents_fixture.h"
#include "reports/card/card_commands.h"

#include <QDir>

namespace orimanta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardCommandsTest : public DocumentsTest {
protected:
    // Каша of variant 2 is added between the dishes of variant 1, so Щи has store index 3 although
    // it is second in its variant. That lets a test tell the two orders apart.
    CardCommandsTest()
    {
        add({"Борщ"}, 1);
        add({"Каша"}, 2);
        add({"Щи"}, 1);
        add({"Уха"}, 1);
    }

    void saveIntoFolder(const QString& expectedMessage)
    {
        prompts.expectFolder("Выберите папку для сохранения всех калькуляционных карт", folder.path());
        prompts.expectMessage(expectedMessage);
        reports::CalcAllInFolder(desk, menu, date);
    }
    QStringList savedFiles() const { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
};

TEST_F(CardCommandsTest, SelectionDecidesWhichCardsAreShown)
{
    reports::Calc_Prev(desk, menu, date, {Kind::product, 1, 1});
    reports::Calc_Prev(desk, menu, date, {Kind::variant, 3});
    prompts.expectMessage("Просмотр группы недоступен");
    reports::Calc_Prev(desk, menu, date, {Kind::group, 1});
    // The dish with store index 1 belongs to variant 1, so {dish, 2, 1} finds nothing in variant 2
    // and is answered like an empty selection.
    for (const reports::MenuSelection& noDish : {reports::MenuSelection{}, {Kind::dish, 2, 1}}) {
        prompts.expectMessage("Необходимо выделить рецептуры");
        reports::Calc_Prev(desk, menu, date, noDish);
    }
    // None of the five selections above, which include a product and the empty variant 3, may
    // start the office.
    EXPECT_EQ(office.applications, 0);

    reports::Calc_Prev(desk, menu, date, {Kind::dish, 1, 3});
    reports::Calc_Prev(desk, menu, date, {Kind::variant, 1});
    // The first Щи comes from the dish selection, the other three from variant 1. Four cards in
    // two commands start two applications, so the office is started per command and not per card.
    EXPECT_THAT(shownTexts("F4"), ElementsAre("Щи", "Борщ", "Щи", "Уха"));
    EXPECT_EQ(office.applications, 2);
}

TEST_F(CardCommandsTest, AllCardsComeVariantByVariantWithoutRecipeNumbers)
{
    reports::Calc_Prev_All(desk, menu, date, false);

    EXPECT_THAT(shownTexts("F4"), ElementsAre("Борщ", "Щи", "Уха", "Каша"));
    // A card made for a selected dish has its number in this cell, 101 for the first dish.
    EXPECT_THAT(shownTexts("M4"), testing::Each(QString()));
    EXPECT_THAT(canteen.status.texts,
                ElementsAre("Экспорт: Борщ", "Экспорт: Щи", "Экспорт: Уха", "Экспорт: Каша"));
}

TEST_F(CardCommandsTest, OneBookForEachVariantHoldsItsCardsLastFirst)
{
    // A dish without products is reported and skipped, and Торт in the same variant still gets its
    // card.
    add({.name = "Пустое", .products = {}}, 3);
    add({"Торт"}, 3);
    prompts.expectMessage("В рецептуре: Пустое нет продуктов!");
    reports::Calc_Prev_All(desk, menu, date, true);

    std::vector<QStringList> books;
    for (const MemoryWorkbook& workbook : office.shown()) {
        books.emplace_back();
        // shownTexts() looks at the first sheet alone, so the sheets of a book are walked here.
        for (const MemorySheet& card : workbook.sheets)
            books.back() << card.text("F4");
    }
    EXPECT_THAT(books,
                ElementsAre(ElementsAre("Уха", "Щи", "Борщ"), ElementsAre("Каша"), ElementsAre("Торт")));
}

TEST_F(CardCommandsTest, FolderGetsAFileOfItsOwnForEveryDish)
{
    // Characters such as ":", "/", "*" and "?" are dropped, a name left empty becomes
    // "Калькуляция", and 300 letters are cut to 100. Names are compared without regard to case:
    // "борщ" finds both "Борщ" and "Борщ (2)" taken and becomes "борщ (3)", and the dish really
    // called "Борщ (2)" becomes "Борщ (2) (2)".
    for (const QString& name :
         QStringList{"Суп: с/м*", "Борщ", "борщ", "Борщ (2)", "?*", "../вне", QString(300, u'я')})
        add({name}, 3);
    saveIntoFolder("Карты сохранены в папку!");

    // The Hidden filter is needed on systems where "..вне.xls" counts as hidden because of its
    // leading dot.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAre("Борщ.xls", "Щи.xls", "Уха.xls", "Каша.xls", "Суп см.xls",
                                              "Борщ (2).xls", "борщ (3).xls", "Борщ (2) (2).xls",
                                              "Калькуляция.xls", "..вне.xls", QString(100, u'я') + ".xls"));
    EXPECT_THAT(shownFolders, ElementsAre(folder.path() + '/'));
    EXPECT_THAT(office.shown(), IsEmpty());
}

TEST_F(CardCommandsTest, FolderIsNotDeclaredDoneWhenACardIsMissingOrHasNoPrice)
{
    // A directory with the name of the card keeps that one file from being written; savedFiles()
    // lists files only, so the directory does not appear there.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Щи.xls"));
    saveIntoFolder("Щи.xls");
    EXPECT_THAT(savedFiles(), testing::UnorderedElementsAre("Борщ.xls", "Уха.xls", "Каша.xls"));

    office.fail(Step::save, 99, 1);
    saveIntoFolder("LibreOffice не отвечает");

    menu = ComposedMenu({"Основное"});
    saveIntoFolder("В меню нет рецептур");

    // A count of 0 lifts the failure set above, so the next message comes from the missing price
    // alone.
    office.fail(Step::save, 0);
    countByPiece(7, 40);
    // With a gross of 0 there is no price for a piece of the product, and so none for the dish.
    add({.name = "Омлет", .products = {{7, "Яйцо", 0, 0, 0}}});
    saveIntoFolder("Омлет: стоимость блюда не рассчитана");
    // The folder is opened for the user only after a complete success, which none of the four
    // attempts was.
    EXPECT_THAT(shownFolders, IsEmpty());
}

TEST_F(CardCommandsTest, CancelledOrUnwritableFolderStartsNothing)
{
    // An empty path means that the user cancelled, and that is passed over without a message.
    prompts.expectFolder("Выберите папку", "");
    reports::CalcAllInFolder(desk, menu, date);

    prompts.expectFolder("Выберите папку", folder.filePath("нет"));
    prompts.expectMessage("Нет доступа к папке: " + folder.filePath("нет/"));
    reports::CalcAllInFolder(desk, menu, date);
    EXPECT_EQ(office.applications, 0);
}

TEST_F(CardCommandsTest, FailureOfTheOfficeOrTheTemplateIsReportedOnceAndTheNextExportWorks)
{
    // Variants 1 and 2 hold four dishes between them, yet one message per command is expected,
    // whichever step fails.
    for (const Step step : {Step::start, Step::open, Step::copy, Step::show}) {
        office.fail(step, 99);
        prompts.expectMessage("Возникла ошибка: LibreOffice не отвечает");
        reports::Calc_Prev_All(desk, menu, date, true);
    }
    EXPECT_THAT(office.shown(), IsEmpty());

    office.fail(Step::start, 0);
    reports::Calc_Prev_All(desk, menu, date, true);
    // One workbook for each variant that has dishes; variant 3 is empty and gets none.
    EXPECT_EQ(office.shown().size(), 2U);

    removeTemplate(Шаблоны::costingCard);
    saveIntoFolder("Нет шаблона калькуляции\nfrmMenu\nPreview_Calc\nКод: 0");
    EXPECT_THAT(savedFiles(), IsEmpty());
}

} // namespace
} // namespace orimanta::test
