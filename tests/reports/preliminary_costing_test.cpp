/*
 * Runs the preliminary costing window against a test canteen with two products and one collection
 * of dishes. The tests act through the tree, the list of points and the yield box, then compare
 * the grid as text and, in some cases, the register of costings in the base. Points are added
 * before open() builds the window, while options are changed between costings to show that they
 * are read anew.
 */
#include "canteen/canteen.h"
#include "reports/windows/preliminary_costing_window.h"
#include "settings/options.h"
#include "support/widgets.h"
#include "widgets/grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace orimanta::test {
namespace {

// Labels of the closing rows. Their norm and price cells stay empty, so the value, even the yield
// text, lands in the sum column after the third bar.
const QString rawSet = "Общая стоимость сырьевого набора на 100 блюд|||";
const QString salePrice = "Продажная цена одного блюда|||";
const QString yield = "Выход в готовом виде|||";

// Members are built in order: the products are added through the canteen, so it must come first.
// The window, declared last, is destroyed before the canteen it was built with.
struct PreliminaryCosting : testing::Test {
    PreliminaryCosting()
    {
        canteen.addCollection("Проба", {{"Борщ", "250/10", {{beet, 100, 80}, {meat, 50, 40}}},
                                        {"Мясо     [по-домашнему]", "100", {{meat, 120, 100}}},
                                        {"Вода", "200", {}}});
    }

    void open()
    {
        window.reset();
        window.emplace(canteen.context);
        showActive(*window);
    }

    // The search text closes the dish name with the five spaces and the bracket that follow it in
    // the tree, so a dish whose own name holds them is still looked up by its full name.
    void cost(const QString& dish, const QString& collection = "Проба")
    {
        clickItem(tree(), collection);
        doubleClickItem(tree(), dish + "     [");
    }

    // The key must belong to a column of the grid, since nothing else ends the loop.
    int columnOf(const QString& key) const
    {
        int column = 0;
        while (grid()->columnAt(column).key != key)
            ++column;
        return column;
    }

    /// "name|norm|price|sum" for each row.
    QStringList table() const
    {
        QStringList rows;
        for (int row = 0; row < grid()->rowCount(); ++row) {
            QStringList cells;
            for (const char* key : {"сыр", "нор", "цен", "сум"})
                cells << grid()->text(row, columnOf(key));
            rows << cells.join('|');
        }
        return rows;
    }

    // The register has a row for each costing, so a dish costed twice is listed twice.
    QStringList registered() const
    {
        QStringList names;
        for (const db::RecordSet& row : canteen.context.costingBase().Open_Table("Реестр_Калькуляций"))
            names << row.Get_Field("Имя_Карты").text();
        return names;
    }

    KeyedTree* tree() const { return control<KeyedTree>(*window, "tvBases"); }
    Grid* grid() const { return control<Grid>(*window, "sCalc"); }
    QComboBox* points() const { return control<QComboBox>(*window, "cboReal"); }

    Canteen canteen;
    const int beet = canteen.addProduct("Свёкла", 40);
    const int meat = canteen.addProduct("Мясо", 500);
    std::optional<fCalcMini> window;
};

TEST_F(PreliminaryCosting, CostsTheSelectedDishForThePointAndTheYield)
{
    canteen.addPoint("Кафе", 10);
    open();
    EXPECT_GT(tree()->topLevelItem(0)->childCount(), 0);
    doubleClickItem(tree(), "Проба");
    EXPECT_EQ(table(), QStringList());

    cost("Борщ");
    // 100 g of beet for 100 servings is 10000 g, and 40 a kilogram is 0,040 a gram, which makes
    // 400. With 2500 for the meat the set costs 2900, or 29 a dish, as no margin is added yet.
    EXPECT_EQ(table(), (QStringList{"Свёкла|10000,000|0,040|400,000", "Мясо|5000,000|0,500|2500,000",
                                    rawSet + "2900,000", salePrice + "29,000", yield + "250/10"}));

    points()->setCurrentText("Кафе");
    type(control(*window, "tOut"), "125г/-5");
    press(tree(), Qt::Key_Return);
    // The margin of 10 raises beet from 0,040 to 0,044 and half the yield halves the norms: 5000 ×
    // 0,044 = 220. The set of 1595 gives 15,950 a dish. The unit letter and the minus sign typed
    // into the yield are dropped.
    EXPECT_EQ(table(), (QStringList{"Свёкла|5000,000|0,044|220,000", "Мясо|2500,000|0,550|1375,000",
                                    rawSet + "1595,000", salePrice + "15,950", yield + "125/5"}));

    cost("Мясо     [по-домашнему]");
    // The name with the separator inside it must be registered uncut. The double click on the
    // collection has added no entry.
    EXPECT_EQ(registered(), (QStringList{"Борщ", "Борщ", "Мясо     [по-домашнему]"}));
}

TEST_F(PreliminaryCosting, FollowsTheOptionsAtEachCosting)
{
    struct Case {
        std::vector<Settings::Entry> options;
        int row;
        QString expected;
        QString complaint{};
    };
    // The factor divides the norm and multiplies the price, so the sum stays 400. Halves round to
    // even: 2,5 counts as 2 (10000 / 2 = 5000) and 3,5 as 4. 0,4 rounds to zero, which, like a
    // word, brings a message and a factor of 1. With the two recalculation options the norm is
    // divided by 100, yet the price shown is 40,000 and not 4,000. Tax of 18 % on 29 gives 34,220;
    // a zero rate drops that row, so the yield moves up to row 4.
    const Case cases[]{
        {{{"dKoefPrice", "1000"}}, 0, "Свёкла|10,000|40,000|400,000"},
        {{{"dKoefPrice", "2,5"}}, 0, "Свёкла|5000,000|0,080|400,000"},
        {{{"dKoefPrice", "3,5"}}, 0, "Свёкла|2500,000|0,160|400,000"},
        {{{"dKoefPrice", "0,4"}}, 0, "Свёкла|10000,000|0,040|400,000", "dKoefPrice"},
        {{{"dKoefPrice", "много"}}, 0, "Свёкла|10000,000|0,040|400,000", "dKoefPrice"},
        {{{"dKoefPrice", "100"}, {"bReCalcPrice", "1"}, {"lCodeReCalc", "1"}},
         0,
         "Свёкла|100,000|40,000|400,000"},
        {{{"bNDS", "1"}}, 4, "Цена с НДС|||34,220"},
        {{{"bNDS", "1"}, {"dNDS", "0"}}, 4, yield + "250/10"},
        {{{"bNDS", "1"}, {"bLongPrice", "1"}}, 3, salePrice + "29,000"},
    };
    open();
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.expected.toStdString());
        canteen.settings.update("Calc", tried.options);
        if (!tried.complaint.isEmpty())
            canteen.prompts.expectMessage(tried.complaint);
        cost("Борщ");
        EXPECT_EQ(table().value(tried.row), tried.expected);
        // Removing the keys brings the defaults back, so no case depends on the one before it.
        canteen.settings.update("Calc", {},
                                {"dKoefPrice", "bReCalcPrice", "lCodeReCalc", "bNDS", "dNDS", "bLongPrice"});
    }
}

TEST_F(PreliminaryCosting, CountsAPieceProductByPieces)
{
    const int egg = canteen.addProduct({.fullName = "Яйцо"}, {.price = 9, .unit = Canteen::piece});
    canteen.settings.save("Перевод", "1", QString("%1;40;1").arg(egg));
    canteen.addCollection("Яйца", {{"Омлет", "100", {{egg, 80, 80}}}});
    open();
    cost("Омлет", "Яйца");
    // At 40 g a piece, 80 g for 100 servings is 8000 g or 200 pieces, which at 9 each cost 1800.
    // The norm stays in grams although the price is for a piece.
    EXPECT_EQ(table(), (QStringList{"Яйцо|8000,000|9,000|1800,000", rawSet + "1800,000", salePrice + "18,000",
                                    yield + "100"}));
}

TEST_F(PreliminaryCosting, AFailedCostingLeavesNoFiguresAndNoCard)
{
    const int cafe = canteen.addPoint("Кафе", 10);
    canteen.addPoint("Ресторан", 100);
    open();
    cost("Борщ");
    canteen.prompts.expectMessage("В блюде нет продуктов!");
    cost("Вода");
    EXPECT_EQ(table(), QStringList());

    // The open window keeps its list of points, so the deleted one can still be chosen and is
    // missed only at the costing.
    canteen.context.costingBase().execute("DELETE FROM dt103 WHERE ID = ?", {cafe});
    points()->setCurrentText("Ресторан");
    cost("Борщ");
    // A margin of 100 doubles the 29 to 58.
    EXPECT_EQ(table().value(3), salePrice + "58,000");

    points()->setCurrentText("Кафе");
    canteen.prompts.expectMessage("Ошибка, точка реализации отсутствует в списке");
    cost("Борщ");
    EXPECT_EQ(table(), QStringList());
    // Of the four costings only the two that succeeded are registered.
    EXPECT_EQ(registered().size(), 2);
}

TEST_F(PreliminaryCosting, ReloadsAfterABaseSwitch)
{
    canteen.addDishBase("x.mdb", {"Другая", {{"Борщ", "100", {{beet, 50, 40}}}}});
    canteen.addPoint("Кафе");
    open();
    cost("Борщ");

    canteen.bases.switchTo(BaseKind::dishes, "x.mdb");
    EXPECT_EQ(itemTexts(tree()), QStringList{"Другая"});
    EXPECT_EQ(table(), QStringList());
    cost("Борщ", "Другая");
    // 50 g for 100 servings at 0,040 cost 200, hence 2,000 a dish. With a single product the sale
    // price is in row 2.
    EXPECT_EQ(table().value(2), salePrice + "2,000");

    canteen.bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    EXPECT_EQ(points()->findText("Кафе"), -1);
    EXPECT_EQ(table(), QStringList());
}

TEST_F(PreliminaryCosting, ColumnsOpenAtTheirDefaultWidthsAndTheNameColumnFitsTheLongestLabel)
{
    // Qt gives a hidden column a width of 0, so this one must be visible for its width to be
    // compared.
    canteen.settings.save("fCalcMini", "ном_Visible", "True");
    canteen.settings.save(option::summ100bl, "Итого");
    open();
    for (const auto& [key, width] :
         {std::pair{"ном", 200}, {"сыр", 300}, {"нор", 200}, {"цен", 200}, {"сум", 200}})
        EXPECT_EQ(grid()->columnWidth(columnOf(key)), width) << key;

    const QString longLabel = "Общая стоимость сырьевого набора на 100 блюд с доставкой в столовую";
    canteen.settings.save(option::summ100bl, longLabel);
    open();
    QFont bold = grid()->font();
    bold.setBold(true);
    EXPECT_GT(grid()->columnWidth(columnOf("сыр")), QFontMetrics(bold).horizontalAdvance(longLabel));
}

TEST_F(PreliminaryCosting, OpensWideEnoughAndKeepsTheColumnsAsTheUserLeftThem)
{
    open();
    window->resize(window->sizeHint()); // beyond the small screen of the tests
    EXPECT_GE(grid()->viewport()->width(), grid()->horizontalHeader()->length());
    // This is the logical index, which moving the column does not change, so it also finds the
    // price column in the second window.
    const int price = columnOf("цен");
    grid()->setColumnWidth(price, 177);
    grid()->horizontalHeader()->moveSection(price, 0);
    // The width is stored as soon as it changes, while the window is still open.
    EXPECT_EQ(canteen.settings.text("fCalcMini", "sCalc@цен@Width"), "177");

    open();
    EXPECT_EQ(grid()->columnWidth(price), 177);
    EXPECT_EQ(grid()->displayPosition(price), 1);
}

} // namespace
} // namespace orimanta::test
