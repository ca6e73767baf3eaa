/*
 * Checks the product statement and the write-off, which both add up products over the portions of
 * a menu. The statement goes to an in-memory office whose defined names give the places to fill;
 * the write-off goes to two tables of the costing base, a header and its lines. The fixture's
 * three dishes share one product under two names, and one dish has no portions, so merging and
 * blanks show up in most of the sums.
 */
#include "documents_fixture.h"
#include "reports/statement/statement_commands.h"
#include "settings/options.h"

namespace orimanta::test {
namespace {

using testing::ElementsAre;

class StatementTest : public DocumentsTest {
protected:
    StatementTest()
    {
        // The starting cell gives the first row of the table and the column names give its
        // columns, so the product code lands in B6. The name of the enterprise covers two cells,
        // and both are filled.
        office.definedNames = {{"Старт_Табл", "A6"}, {"Код_Кол", "B1"},   {"Имя_Кол", "C1"},
                               {"Брутто_Кол", "E1"}, {"Нетто_Кол", "F1"}, {"Предпр_Имя", "A1:B1"},
                               {"Дата_Яч", "A3"}};
        add({.name = "Борщ",
             .products = {{9, "Свекла", 100, 80, 4}, {2, "Яйцо", 30, 25, 6}},
             .portions = "2"});
        add({.name = "Чай", .products = {{5, "Сахар", 10, 10, 1}}});
        // Product 9 again under another name and in variant 3. Products are merged by code, and a
        // joint statement keeps the name met first.
        add({.name = "Салат", .products = {{9, "Буряк", 120, 90, 4}}, .portions = "3"}, 3);
    }

    /// The rows of a table of the costing base, their fields joined by "|".
    QStringList rowsOf(const QString& table, const QStringList& fields) const
    {
        QStringList rows;
        for (const db::RecordSet& row : canteen.context.costingBase().Open_Table(table)) {
            QStringList values;
            // A null field is spelled out so that it can be told from an empty text.
            for (const QString& field : fields)
                values << (row.Get_Field(field).isNull() ? "null" : row.Get_Field(field).text());
            rows << values.join('|');
        }
        return rows;
    }

    // Both prompts are announced before the call: the note is asked for first, and the outcome is
    // reported after it.
    void writeOff(const std::optional<QString>& note, const QString& expectedMessage)
    {
        prompts.expectInput("Оставьте примечание к операции:", note);
        prompts.expectMessage(expectedMessage);
        reports::writeOffMenu(canteen.context, menu, date);
    }
};

TEST_F(StatementTest, SumsEachProductOverAllPortionsInTheOrderOfFirstUse)
{
    canteen.settings.save(option::Name_Pop, "Столовая № 1");
    countByPiece(2, 40);
    add({.name = "Вода", .products = {}});
    reports::CalcVedProd(desk, menu, date);

    const MemorySheet& statement = office.shownSheet();
    EXPECT_EQ(statement.text("A1"), "Столовая № 1");
    EXPECT_EQ(statement.text("B1"), "Столовая № 1");
    EXPECT_EQ(statement.text("A3"), "05.03.2012");
    EXPECT_EQ(statement.text("B6"), "9");
    EXPECT_EQ(statement.text("C6"), "Свекла в/с");
    // 2 × 100 + 3 × 120 = 560 gross, and 2 × 80 + 3 × 90 = 430 net.
    EXPECT_EQ(statement.number("E6"), 560);
    EXPECT_EQ(statement.number("F6"), 430);
    // 2 × 30 = 60 g at 40 g a piece is one and a half pieces. The net weight beside it stays a
    // number in grams.
    EXPECT_EQ(statement.text("E7"), "1 1/2 шт.");
    EXPECT_EQ(statement.number("F7"), 50);
    // Blank portions count as zero: the product keeps its row, and the zero is written back into
    // the menu.
    EXPECT_EQ(statement.number("E8"), 0);
    EXPECT_EQ(menu.dishAt(2).portionsText(), "0");
    EXPECT_EQ(menu.dishAt(4).portionsText(), "") << "a dish without products is not counted";
    EXPECT_EQ(statement.lastRow(), 8);
    constexpr auto thin = sheet::Line::thin;
    EXPECT_EQ(statement.bordersOf("B6:F8"), (sheet::Borders{thin, thin, thin}));
}

TEST_F(StatementTest, SelectedVariantGetsItsOwnStatementAndAProductOneForEachVariant)
{
    reports::Preview_Select_Menu_Prods(desk, menu, date, {Kind::dish, 3, 3});
    // Only the salad of variant 3 is counted, 3 × 120 = 360.
    EXPECT_EQ(office.shownSheet().number("E6"), 360);
    EXPECT_EQ(menu.dishAt(2).portionsText(), "") << "a dish of another variant is not counted";

    prompts.expectMessage("Ведомость продуктов не заполнена!");
    reports::Preview_Select_Menu_Prods(desk, menu, date, {Kind::product});
    // The first name belongs to the statement shown above; the other two come from the variants
    // that have dishes. The announced message is the one for a statement without products.
    EXPECT_THAT(shownTexts("C6"), ElementsAre("Буряк в/с", "Свекла в/с", "Буряк в/с"));
}

TEST_F(StatementTest, MissingNameOrTemplateIsReportedOnceAndLeavesNothingOpen)
{
    // The name is missing for every variant, but the first failure ends the run, hence one message
    // and a single workbook, already closed.
    office.definedNames.erase("Дата_Яч");
    prompts.expectMessage("Дата_Яч");
    reports::Preview_Select_Menu_Prods(desk, menu, date, {Kind::product});
    ASSERT_EQ(office.workbooks.size(), 1U);
    EXPECT_EQ(office.workbooks[0].state, MemoryWorkbook::State::closed);

    removeTemplate(Шаблоны::productsStatement);
    // The run above has already turned the blank into "0", so it is blanked again to show that
    // this run counts too.
    menu.dishAt(2).setPortionsText("");
    prompts.expectMessage("Не найден шаблон ведомости: " +
                          canteen.config.templatePath(Шаблоны::productsStatement));
    reports::Preview_Select_Menu_Prods(desk, menu, date, {Kind::product});
    EXPECT_EQ(menu.dishAt(2).portionsText(), "0") << "the statement is counted before it is shown";
}

TEST_F(StatementTest, EachWriteOffAppendsAHeaderWithItsOwnLines)
{
    // The apostrophe must reach the base unharmed. In the second call there is no note at all,
    // which is stored as null and does not stop the write-off.
    writeOff("д'Обед", "Ведомость подготовлена для списания");
    writeOff(std::nullopt, "Ведомость подготовлена для списания");

    EXPECT_THAT(rowsOf("Накладные_Заголовки", {"Код", "Поставщик", "Дата", "Дата_Операции", "Пользователь",
                                               "Документ", "Примечание"}),
                ElementsAre("1|0|05.03.2012|05.03.2026 10:30:00|1|2|д'Обед",
                            "2|0|05.03.2012|05.03.2026 10:30:00|1|2|null"));
    // Lines refer to their header by its code. The product with zero portions gets a line as well.
    EXPECT_THAT(rowsOf("Расход_Товара", {"Код_Накл", "Код_Прод", "Брутто", "Нетто"}),
                ElementsAre("1|9|560|430", "1|2|60|50", "1|5|0|0", "2|9|560|430", "2|2|60|50", "2|5|0|0"));
    EXPECT_THAT(rowsOf("Расход_Товара", {"Название_рецептуры", "Выход", "Количество_Пор", "Код_Склада",
                                         "Дата", "Дата_Операции"}),
                testing::Each(QString("Меню рационов на 05.03.2012|-1|1|1|05.03.2012|05.03.2026 10:30:00")));
}

TEST_F(StatementTest, WriteOffThatFailsMidwayOrIsEmptyStoresNothing)
{
    // Product 5 comes third, so the header and two lines are already inserted when the base
    // refuses. They must be undone together, or a write-off would remain with part of its
    // products.
    canteen.context.costingBase().execute(R"(CREATE TRIGGER refuse BEFORE INSERT ON "Расход_Товара"
        WHEN NEW."Код_Прод" = 5 BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    writeOff("", "Ошибка выполнения функции");

    menu = ComposedMenu({"Основное"});
    writeOff("", "Ведомость продуктов не заполнена!");

    EXPECT_THAT(rowsOf("Накладные_Заголовки", {"Код"}), testing::IsEmpty());
    EXPECT_THAT(rowsOf("Расход_Товара", {"Код_Прод"}), testing::IsEmpty());
}

} // namespace
} // namespace orimanta::test
