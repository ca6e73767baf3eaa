/*
 * Exports a two-dish menu through a running LibreOffice and reads the results back from its files,
 * so that recipes, templates, prices and rounding are tested together. The fixture writes the
 * templates, adds the dishes with a margin of 25 and turns tax on; the tests then call the report
 * commands on that menu. Prompts are announced before the command that raises them.
 */
#include "canteen/canteen.h"
#include "data_folder/template_writer.h"
#include "recipes/add_dish.h"
#include "recipes/dish_price.h"
#include "reports/blank/blank_commands.h"
#include "reports/card/card_commands.h"
#include "reports/statement/statement_commands.h"
#include "reports/templates.h"
#include "settings/options.h"
#include "sheet_support/real_office.h"
#include "support/files.h"
#include "util/regional.h"

#include <csignal>

namespace orimanta::test {
namespace {

/// The whole road: recipes from a base, the starter templates, LibreOffice, and the files read back.
class RealDocuments : public testing::Test {
protected:
    RealDocuments()
    {
        data::writeTemplates(canteen.root(), real.office());
        const int beef = canteen.addProduct("Вырезка", 500, {.protein = 20, .fat = 10});
        const int turnip = canteen.addProduct("Репа", 40);
        // The second dish is awkward on purpose: typed into a spreadsheet, its name would become a
        // formula and its yield a date.
        const QString table =
            canteen.addCollection("Проба", {{"Ростбиф", "100/50", {{beef, 200, 150}, {turnip, 50, 40}}},
                                            {"=1+1", "1/2", {{turnip, 5, 3}}}});

        canteen.settings.save(option::bNDS, "1");
        canteen.settings.save(option::bShowFullHS, "1");
        for (const char* dish : {"Ростбиф", "=1+1"}) {
            mMenu::Add_Bludo_To_Menu(
                canteen.context, menu,
                {.Dish = dish, .RecipeTable = table, .IdReal = Canteen::diningRoom, .Margin = 25});
        }
    }

    // No export, not even a failed one, may leave a hidden document behind in the office.
    void TearDown() override { EXPECT_EQ(real.hiddenCount(), 0); }

    Canteen canteen;
    RealOffice real;
    // Built from the canteen and the office, so both have to be declared above it.
    ReportContext desk{canteen.context, real.office(), {}, [](const QString&) {}};
    ComposedMenu menu{{"Основное"}};
    QDate date{2026, 3, 9};
};

TEST_F(RealDocuments, CardAndBlankShowThePriceOfTheMenu)
{
    canteen.prompts.expectFolder("Выберите папку", real.filePath(""));
    canteen.prompts.expectMessage("Карты сохранены в папку!");
    reports::CalcAllInFolder(desk, menu, date);

    const XlsSheet card = readXls(real.filePath("Ростбиф.xls")).at(0);
    EXPECT_EQ(card.text("B7"), "Наименование продукта");
    EXPECT_EQ(card.text("L3"), "1/1");
    EXPECT_EQ(card.text("C5"), "05");
    EXPECT_EQ(card.text("B8"), "Вырезка");
    EXPECT_DOUBLE_EQ(card.number("J8"), 0.5);
    // Beef gives 200 × 100 × 0,5 = 10000 and turnip 50 × 100 × 0,04 = 200. One serving therefore
    // costs 102, with the margin 127,50 and with 18 % tax 150,45.
    EXPECT_DOUBLE_EQ(card.number("L10"), 10200);
    EXPECT_DOUBLE_EQ(card.number("L13"), 150.45);
    EXPECT_DOUBLE_EQ(card.number("L13"), Function::Calc_Price_Bludo(canteen.context, menu, 1, 25));
    const XlsSheet tricky = readXls(real.filePath("=1+1.xls")).at(0);
    EXPECT_EQ(tricky.text("F4"), "=1+1");
    EXPECT_EQ(tricky.text("I13"), "1/2");

    reports::Export_Menu_To_Excel(desk, menu, date, Canteen::diningRoom);
    const XlsSheet blank = real.shownSheet();
    EXPECT_EQ(blank.text("A5"), "09.03.2026");
    EXPECT_EQ(blank.text("A11"), "2/1");
    EXPECT_EQ(blank.text("J11"), "150,45");
    // 20 of protein in 100 g, over a net weight of 150 g.
    EXPECT_EQ(blank.text("K11"), "30,0");
    EXPECT_EQ(blank.text("B12"), "=1+1");
    EXPECT_THAT(readFile(real.saveShown("csv").at(0)).toStdString(), testing::HasSubstr("Б, г"));
}

TEST_F(RealDocuments, HalfAKopeckGoesUpOnTheCardAndOnTheBlankAsInTheMenu)
{
    // Without tax and margin the cost is the price, so only rounding can change the figure.
    canteen.settings.save(option::bNDS, "0");
    canteen.settings.save(option::bShowRUB, "1");
    // Binary arithmetic can leave 12,345 a hair short of its half.
    ProductLines lines;
    lines.Add().setProductCodeText("1");
    lines.Item(1).Brutto = 100;
    lines.Item(1).setCost(12.344999999999997);
    menu = ComposedMenu({"Основное"});
    menu.addDish(1, {}, lines);
    EXPECT_EQ(fixedText(Function::Calc_Price_Bludo(canteen.context, menu, 1, 0), 2), "12,35");

    reports::Calc_Prev_All(desk, menu, date, false);
    reports::Export_Menu_To_Excel(desk, menu, date, {});
    const QStringList shown = real.saveShown("csv");
    // CSV holds the cells as they are displayed, which is what has to agree with the menu. The
    // files come in the order of showing, the card before the blank, and the pattern allows for
    // empty cells between label and price.
    EXPECT_THAT(readFile(shown.at(0)).toStdString(), testing::ContainsRegex("одного блюда;+12,35;"));
    EXPECT_THAT(readFile(shown.at(1)).toStdString(), testing::HasSubstr(";12 р. 35 к.;"));
}

TEST_F(RealDocuments, OneBookHoldsASheetForEachCard)
{
    // The last argument asks for one book with a sheet for each dish; with false each dish gets a
    // book of its own.
    reports::Calc_Prev_All(desk, menu, date, true);

    ASSERT_EQ(real.shownCount(), 1);
    const auto sheets = readXls(real.saveShown().at(0));
    ASSERT_EQ(sheets.size(), 2U);
    EXPECT_EQ(sheets[0].text("F4"), "=1+1");
    EXPECT_EQ(sheets[1].text("F4"), "Ростбиф");
    EXPECT_EQ(sheets[1].name, "Ростбиф");
}

TEST_F(RealDocuments, StatementFindsItsPlaceByTheNamesOfTheTemplate)
{
    canteen.settings.save(option::Name_Pop, "Столовая № 1");
    menu.dishAt(1).setPortionsText("2");
    menu.dishAt(2).setPortionsText("10");
    reports::CalcVedProd(desk, menu, date);

    const XlsSheet statement = real.shownSheet();
    EXPECT_EQ(statement.text("A1"), "Столовая № 1");
    EXPECT_EQ(statement.text("A3"), "09.03.2026");
    EXPECT_EQ(statement.text("B7"), "Репа");
    // 2 × 50 + 10 × 5 = 150 gross and 2 × 40 + 10 × 3 = 110 net. Turnip is in the second row
    // because beef is used first.
    EXPECT_DOUBLE_EQ(statement.number("C7"), 150);
    EXPECT_DOUBLE_EQ(statement.number("D7"), 110);
}

TEST_F(RealDocuments, DamagedTemplateAndKilledOfficeAreReportedAndTheNextExportWorks)
{
    const QString path = canteen.config.templatePath(Шаблоны::menuBlank);
    // The file still exists but is cut short, so the failure comes from opening it and not from
    // looking for it.
    writeFile(path, readFile(path).left(700));
    canteen.prompts.expectMessage("Не удалось открыть шаблон " + path);
    reports::Export_Menu_To_Excel(desk, menu, date, {});

    // Kills the office at a known point: the export announces each dish on the status line, and
    // the signal is sent when the second dish of the menu is named.
    struct Saboteur final : StatusLine {
        explicit Saboteur(RealOffice& victim) : real(victim) {}
        void Show_Status(const QString& text) override
        {
            if (text == "Экспорт: =1+1")
                real.signal(SIGKILL);
        }
        void Set_Hour_Glass(bool) override {}
        RealOffice& real;
    } saboteur(real);
    const Context& c = canteen.context;
    // Shares everything with the canteen's context except the status line.
    Context sabotaged{c.settings,  c.config,  c.connections, c.bases, c.pieces,
                      c.MenuTypes, c.prompts, saboteur,      c.clock};
    canteen.prompts.expectMessage("Возникла ошибка: ");
    reports::Calc_Prev_All({sabotaged, real.office()}, menu, date, false);

    reports::Calc_Prev_All(desk, menu, date, false);
    // Two books, one for each dish: nothing of the interrupted run is counted.
    EXPECT_EQ(real.shownCount(), 2);
}

} // namespace
} // namespace orimanta::test
