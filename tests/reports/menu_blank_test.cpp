/*
 * Checks the menu blank: dish rows, titles, totals, signatures, merged cells and frames, and how
 * options and layout settings change them. Most tests fill the menu, run an export and pass the
 * sheet to listOf(), which turns it into lines such as "A 1/1|B Щи|I 150/50|J 10,00"; comparing
 * those catches missing cells as well as superfluous ones. Row 10 is the default first row of the
 * list, so the n-th line is row 9 + n. The last two tests call the text helpers directly, without
 * a blank.
 */
#include "documents_fixture.h"
#include "reports/blank/blank_commands.h"
#include "reports/blank/menu_blank.h"
#include "reports/number_pattern.h"
#include "util/regional.h"

namespace orimanta::test {
namespace {

using testing::ElementsAre;

/// The list from row 10 down, the cells of a row joined by "|".
QStringList listOf(const MemorySheet& blank)
{
    // Row 10 has index 0, so a sheet that ends in row 13 gives four entries. Rows without a value
    // stay empty strings and appear in the expected lists as "".
    QStringList rows(blank.lastRow() - 9);
    for (const auto& [cell, value] : blank.edits.values) {
        if (cell.row < 10)
            continue;
        const auto* text = std::get_if<QString>(&value);
        QString& row = rows[cell.row - 10];
        // A number is marked with "=", which keeps the text "K 206" apart from the number "K
        // =206".
        row += (row.isEmpty() ? "" : "|") + sheet::columnLetters(cell.column) + ' ' +
               (text ? *text : '=' + numberText(std::get<double>(value)));
    }
    return rows;
}

class MenuBlankTest : public DocumentsTest {
protected:
    // No point of sale is passed, so the cell for its name stays unwritten.
    const MemorySheet& oneBlank()
    {
        reports::Export_All_Menu_In_One_File(desk, menu, date, std::nullopt);
        return lastSheet();
    }
};

TEST_F(MenuBlankTest, DefaultBlankGroupsTheDishesByCollection)
{
    // A markup of 25.5 on a cost of 10 makes 12,55.
    add({.name = "Борщ", .markup = 25.5});
    add({"Чай", "Напитки"});
    add({"Щи"});
    reports::Export_Menu_To_Excel(desk, menu, date, canteen.addPoint("Кафе"));

    const MemorySheet& blank = office.shownSheet();
    EXPECT_EQ(blank.text("A5"), "05.03.2012");
    EXPECT_EQ(blank.text("B7"), "Кафе");
    // Groups come in the order of their first dish, so Щи joins Борщ although Чай was added
    // between them. In "2/3" the 2 counts the dishes of the collection in the variant, and the 3
    // is the place of Щи in the variant.
    EXPECT_THAT(listOf(blank),
                ElementsAre("B Супы", "A 2/1|B Борщ|I 150/50|J 12,55", "A 2/3|B Щи|I 150/50|J 10,00",
                            "B Напитки", "A 1/2|B Чай|I 150/50|J 10,00"));
    // Row 13 is the title of the second group.
    EXPECT_EQ(blank.formatOf("B13").bold, true);
    EXPECT_THAT(blank.edits.borders, testing::IsEmpty());
}

TEST_F(MenuBlankTest, OptionsShapeTheRowsOfADish)
{
    // bOutInMenu adds up the yield, 150 + 50 = 200. With VAT the price is 10 × 1.18 = 11.8,
    // rounded to 12. bShowRUB wins over bUseTireForPrice, and a price suffix of "*" is kept off
    // the total, while " р." is not. In the calorie total a text such as "нет" counts as 0.
    // bShowFullHS needs four parts, so "1;2;3" writes nothing. A switch set to "да" acts as if it
    // were off.
    const struct {
        std::vector<Settings::Entry> options;
        QString composition;
        QStringList rows;
    } cases[] = {
        {{{"bShowNumCardInMenu", "2"}, {"bAddStr", "1"}, {"bOutInMenu", "1"}},
         "",
         {"", "A 101|B Щи|I 200|J 10,00"}},
        {{{"bUseTireForPrice", "1"}, {"sStrForPrice", " р."}, {"bShowSumInTemplate", "1"}},
         "",
         {"A 1/1|B Щи|I 150/50|J 10 - 00 р.", "B ИТОГО:|J 10 - 00 р."}},
        {{{"bShowRUB", "1"}, {"bUseTireForPrice", "1"}, {"sStrForPrice", "*"}, {"bShowSumInTemplate", "1"}},
         "",
         {"A 1/1|B Щи|I 150/50|J 10 р. 0 к.*", "B ИТОГО:|J 10 р. 0 к."}},
        {{{"bNDS", "1"}, {"RoundPriceMenu", "0"}}, "", {"A 1/1|B Щи|I 150/50|J 12"}},
        {{{"bShowECOnly", "1"}, {"bShowHSMenu", "1"}, {"bShowSumECInTemplate", "1"}},
         "206",
         {"A 1/1|B Щи|I 150/50|J 10,00|K 206", "B ИТОГО:|K =206"}},
        {{{"bShowECOnly", "1"}, {"bShowSumECInTemplate", "1"}},
         "нет",
         {"A 1/1|B Щи|I 150/50|J 10,00|K нет", "B ИТОГО:|K =0"}},
        {{{"bShowFullHS", "1"}}, "1,5;2;3;40", {"A 1/1|B Щи|I 150/50|J 10,00|K 1,5|L 2|M 3|N 40"}},
        {{{"bShowFullHS", "1"}}, "1;2;3", {"A 1/1|B Щи|I 150/50|J 10,00"}},
        {{{"bShowHSMenu", "1"}, {"bShowProdsInMenu", "1"}},
         "белки - 1 г",
         {"A 1/1|B Щи|I 150/50|J 10,00", "B белки - 1 г", "B свекла, сметана."}},
        {{{"bShowHSMenu", "да"}, {"bAddStr", "да"}}, "белки - 1 г", {"A 1/1|B Щи|I 150/50|J 10,00"}},
    };
    set({{"bShowGroupMenu", "0"}, {"bHideNameMenuInTemplate", "1"}});
    // The two options above hold for the whole table and drop the group and variant titles, so the
    // expected rows contain just the dish and what the case adds.
    add({"Щи"});
    // One dish and one canteen serve the whole table: the composition is overwritten at the start
    // of a case and its options are removed at the end, so nothing carries over to the next.
    for (const auto& one : cases) {
        menu.dishAt(1).setCompositionText(one.composition);
        set(one.options);
        EXPECT_EQ(listOf(oneBlank()), one.rows);
        for (const Settings::Entry& option : one.options)
            canteen.settings.remove("Calc", option.key);
    }
}

TEST_F(MenuBlankTest, OneBlankHoldsTheVariantsEachWithItsTitleAndTotal)
{
    set({{"bShowGroupMenu", "0"},
         {"bShowSumInTemplate", "1"},
         {"bAddSpaceAfterMenu", "1"},
         {"bBoldForTitleMenu", "1"},
         {"bUndLineShowSumECInTemplate", "1"}});
    add({"Борщ"}, 1);
    add({"Щи"}, 1);
    add({"Торт"}, 3);

    const MemorySheet& blank = oneBlank();
    // The variant without dishes gets neither title nor total. Numbering starts anew in each
    // variant, and a total covers its own variant: 10 + 10 = 20, then 10.
    EXPECT_THAT(listOf(blank),
                ElementsAre("B Основное", "A 2/1|B Борщ|I 150/50|J 10,00", "A 2/2|B Щи|I 150/50|J 10,00",
                            "B ИТОГО:|J 20,00", "", "B Банкетное", "A 1/1|B Торт|I 150/50|J 10,00",
                            "B ИТОГО:|J 10,00"));
    // Row 15 is the title of the second variant shown, row 13 the total of the first.
    EXPECT_EQ(blank.formatOf("B15").bold, true);
    EXPECT_EQ(blank.formatOf("B13").underline, true);
    EXPECT_FALSE(blank.isWritten("B7"));
}

TEST_F(MenuBlankTest, SelectionDecidesWhichVariantsGetABlankAndEachIsSigned)
{
    set({{"SignForPrice", "Директор"}});
    add({"Борщ"}, 1);
    const auto cake = add({"Торт"}, 3);

    reports::Preview_Select_Menu(desk, menu, date, {}, cake);
    reports::Preview_Select_Menu(desk, menu, date, {}, {Kind::group, 1});
    reports::Preview_Select_Menu(desk, menu, date, {}, {Kind::product, 3, cake.storeIndex});
    prompts.expectMessage("В меню нет рецептур");
    reports::Preview_Select_Menu(desk, menu, date, {}, {Kind::variant, 2});

    // The dish gives the blank of its variant, the group that of variant 1. A selected product is
    // treated like no selection and gives a blank for each variant that has dishes, here Борщ and
    // Торт.
    EXPECT_THAT(shownTexts("B11"), ElementsAre("Торт", "Борщ", "Борщ", "Торт"));
    // The list ends in row 11, and the signature follows after two empty rows.
    EXPECT_THAT(shownTexts("B14"), testing::Each(QString("Директор")));
}

TEST_F(MenuBlankTest, DaysFollowEachOtherInOneBlank)
{
    set({{"bShowWeekDayName", "1"},
         {"bShowGroupMenu", "0"},
         {"bShowProdsInMenu", "1"},
         {"bBoldInDay", "1"},
         {"bUseLineForMenu", "1"},
         {"SignForPrice", "Директор\nПовар"}});
    add({"Щи"});
    // The object keeps one blank across the calls of Preview_Menu(), each of which adds its day
    // below the last; show() comes once, at the end.
    reports::MenuBlank summary(desk, {.bInOneBlank = true, .bShowDateInList = true});
    summary.Preview_Menu(menu, date);
    // A day without dishes leaves no trace, not even its title, so Wednesday follows Monday
    // directly.
    summary.Preview_Menu(ComposedMenu({"Пустое"}), date.addDays(1));
    summary.Preview_Menu(menu, date.addDays(2));
    summary.show();

    const MemorySheet& blank = office.shownSheet();
    const QString dish = "A 1/1|B Щи|I 150/50|J 10,00";
    EXPECT_THAT(listOf(blank),
                ElementsAre("B Понедельник (05.03.2012)", dish, "B свекла, сметана.", "B Среда (07.03.2012)",
                            dish, "B свекла, сметана.", "", "", "B Директор\nПовар"));
    // The heading has the date of the day added last.
    EXPECT_EQ(blank.text("A5"), "07.03.2012");
    EXPECT_TRUE(blank.isMerged("B13:H13"));
    EXPECT_EQ(blank.formatOf("B13").alignment, sheet::Alignment::center);
    // Row 12 lists the ingredients: merged across to the price column and set two sizes smaller
    // than the template.
    EXPECT_TRUE(blank.isMerged("B12:J12"));
    EXPECT_EQ(blank.formatOf("B12").fontSizeChange, -2);
    EXPECT_EQ(blank.formatOf("B18").wrap, false);
    // Each day has a thick frame around its own three rows, title included, whereas the thin
    // column frames below run through both days.
    for (const char* day : {"A10:K12", "A13:K15"})
        EXPECT_EQ(blank.bordersOf(day).outline, sheet::Line::medium) << day;
    for (const char* frame : {"A10:A16", "B10:H16", "I10:I16", "J10:J16"})
        EXPECT_EQ(blank.bordersOf(frame).outline, sheet::Line::thin) << frame;
}

TEST_F(MenuBlankTest, LayoutComesFromTheSettingsAndBadValuesKeepTheirDefaults)
{
    canteen.settings.update("ШаблонМеню", {{"ПерваяСтрока", "11"},
                                           {"ПерваяКолонка", "2"},
                                           {"КолонкаИмя", "3"},
                                           {"КолонкаВыход", "2147483647"},
                                           {"КолонкаЦена", "J?"},
                                           {"КолонкаТолькоКалорий", "12"},
                                           {"ВыделятьЖГруппы", "False"}});
    // desk keeps a layout that was already read, so it has to be loaded again after the settings
    // change.
    desk.blankLayout = Startup_Function::Load_Menu_Template_Settings(canteen.settings);
    set({{"bShowECOnly", "1"}});
    add({.name = "Щи", .composition = "206"});

    const MemorySheet& blank = oneBlank();
    // The list now starts in row 11, which leaves row 10 as the empty first entry.
    EXPECT_THAT(listOf(blank), ElementsAre("", "C Основное", "C Супы", "B 1/1|C Щи|I 150/50|J 10,00|L 206"));
    EXPECT_EQ(blank.formatOf("C12").bold, false);
}

TEST_F(MenuBlankTest, FailuresAreReportedOnce)
{
    countByPiece(7, 40);
    set({{"sCellForReal", "7B"}, {"bShowSumInTemplate", "1"}});
    // A product counted by the piece with gross 0 leaves the dish without a price.
    add({.name = "Омлет", .products = {{7, "Яйцо", 0, 0, 0}}}, 1);
    add({"Щи"}, 2);

    prompts.expectMessage("Омлет");
    reports::Export_Menu_To_Excel(desk, menu, date, Canteen::diningRoom);
    // Two blanks run into the same bad cell address, yet it is named once.
    EXPECT_EQ(prompts.last().text.count("sCellForReal"), 1);
    EXPECT_THAT(shownTexts("J11"), ElementsAre("", "10,00"));
    EXPECT_THAT(shownTexts("J12"), ElementsAre("", "10,00")) << "a total must not leave a dish out";

    prompts.expectMessage("Ошибка, точка реализации отсутствует в списке");
    reports::Export_Menu_To_Excel(desk, menu, date, 999);

    office.fail(Step::start, 99);
    prompts.expectMessage("LibreOffice не отвечает");
    reports::Export_Menu_To_Excel(desk, menu, date, {});

    // The office is still set to fail, so getting this message shows that the template is looked
    // for before the office is started.
    removeTemplate(Шаблоны::menuBlank);
    prompts.expectMessage("Не найден шаблон меню: " + canteen.config.templatePath(Шаблоны::menuBlank));
    reports::Export_Menu_To_Excel(desk, menu, date, {});
    // The two workbooks are those of the first export; the three failed ones added none.
    EXPECT_EQ(office.workbooks.size(), 2U);
}

TEST_F(MenuBlankTest, IngredientTextSkipsNoSeparatorButALeadingOne)
{
    ProductLines lines;
    EXPECT_EQ(reports::ShowProdsList(lines), "");
    for (const char* name : {"", "Соус BBQ", "", "ЛУК"})
        lines.Add().ShortName = name;
    // A separator is put in once there is some text: the empty first name adds nothing, the empty
    // third one leaves ", ,". The text is lower-cased and closed with a full stop, except that no
    // lines at all give an empty text.
    EXPECT_EQ(reports::ShowProdsList(lines), "соус bbq, , лук.");
}

TEST(NumberPattern, WritesWhatItsPlaceholdersAskFor)
{
    // "0" forces a digit and "#" allows one, so 3 in "00.0#" is "03,0" and 0.5 in "#.##" is ",5";
    // the decimal comma stays even with nothing after it, as in "15,". A lone comma in the pattern
    // is read as the decimal sign, but "#,##0.00" does not group thousands. A value that rounds to
    // zero loses its minus, other text is copied, and an empty pattern gives the plain number.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {125.5, "0.00", "125,50"},
        {9.996, "0.00", "10,00"},
        {0.4, "0", "0"},
        {12.5, "#.##", "12,5"},
        {15, "#.##", "15,"},
        {0.5, "#.##", ",5"},
        {-7.255, "#.#", "-7,3"},
        {-0.001, "0.00", "0,00"},
        {3, "00.0#", "03,0"},
        {12.5, "0,00", "12,50"},
        {1234.5, "#,##0.00", "1234,50"},
        {12.5, "р. 0.0 шт.", "р. 12,5 шт."},
        {12.5, "", "12,5"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(reports::patternText(one.value, one.pattern), one.text) << one.pattern;
}

} // namespace
} // namespace orimanta::test
