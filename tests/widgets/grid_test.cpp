/*
 * Tests the editable grid: its cell editors, selection, sorting and the layout kept in the
 * settings. makeGrid() builds the same three columns and rows for each test, and its commit
 * callback only records what it is given, so a test can tell a commit from a cancelled edit.
 * Overrides of caption, visibility or alignment have to be stored before makeGrid(), because they
 * are applied while the grid is built. Layout is loaded by separate calls on the finished grid.
 */
#include "widgets/grid_layout.h"
#include "widgets/sample_window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTest>

namespace orimanta::test {
namespace {

class GridTest : public WindowTest {
protected:
    // Has to follow the order in which makeGrid() adds the columns, as the values are used as
    // column numbers.
    enum Column { name, price, unit };

    GridTest() { showActive(window); }

    Grid& makeGrid()
    {
        auto* grid = new Grid(window, "sCalc");
        mSGR::Add_Grid_Column(*grid, {.key = "сыр", .header = "Сырье и припасы", .width = 150});
        mSGR::Add_Grid_Column(*grid, {.key = "цен", .header = "Цена", .width = 100, .decimals = 2});
        mSGR::Add_Grid_Column(*grid, {.key = "еди", .header = "Ед.", .width = 100});
        // The prices show whether sorting goes by value: as text "10,00" would come before "9,00".
        // The 0.125 has more digits than the two that are displayed. The name also serves as the
        // row's key.
        for (const auto& [text, number] : {std::pair{"Соль", 10.0}, {"Лук", 9.0}, {"Мука", 0.125}}) {
            const int row = grid->addRow(text);
            grid->setText(row, name, text);
            grid->setNumber(row, price, number);
        }
        const auto commit = [this](int row, const CellValue& value) {
            // Written as row, text and record id. A typed number has no id, so its entry ends in a
            // bare colon, as in "1:12,5:".
            commits << QString("%1:%2:%3").arg(row).arg(value.text, value.id.toString());
        };
        grid->setEditor(price, {.name = "txtEdit",
                                .typing = Typing::number,
                                .canEdit = [](int row) { return row != 0; },
                                .commit = commit});
        // The choices are asked for when an editor opens, so a test can change units after the
        // grid is made.
        grid->setEditor(unit, {.name = "cboEDI", .choices = [this](int) { return units; }, .commit = commit});
        grid->resize(400, 200);
        grid->show();
        return *grid;
    }

    QString stored(const QString& key) const { return canteen.settings.text("fSample", key); }

    std::vector<CellValue> units{{"кг", 1}, {"л", 2}};
    QStringList commits;
};

TEST_F(GridTest, EnterCommitsEscAndLeavingCancelAndTheCellIsLeftToTheOwner)
{
    Grid& grid = makeGrid();
    // The x and the minus are not taken in a number box, which leaves 12,5.
    editCell(&grid, 1, price, "1x2,5-");
    EXPECT_EQ(commits, QStringList{"1:12,5:"});
    EXPECT_TRUE(grid.hasFocus());

    QWidget* editor = openEditor(&grid, 1, price);
    type(editor, "7");
    press(editor, Qt::Key_Down);
    EXPECT_TRUE(editor->hasFocus()) << "an arrow must not drop what is typed";
    press(editor, Qt::Key_Escape);
    // This edit is left by clicking another cell, which must cancel it just as Esc did above.
    type(openEditor(&grid, 2, price), "8");
    clickCell(&grid, 0, name);
    settle();
    EXPECT_EQ(commits.size(), 1);
    EXPECT_EQ(grid.findChild<TextBox*>(), nullptr);
    // The prices are unchanged even after the one commit, as writing the cell is up to the
    // callback. 0.125 is shown rounded as 0,13 but kept in full.
    EXPECT_EQ(itemTexts(&grid, price), (QStringList{"10,00", "9,00", "0,13"}));
    EXPECT_EQ(grid.number(2, price), 0.125);
}

TEST_F(GridTest, AnEditCanBeRefused)
{
    Grid& grid = makeGrid();
    // Three reasons for a refusal follow: a column without an editor, a row that canEdit turns
    // down, and a drop-down with nothing to choose from.
    units.clear();
    EXPECT_EQ(openEditor(&grid, 1, name), nullptr);
    EXPECT_EQ(openEditor(&grid, 0, price), nullptr);
    EXPECT_EQ(openEditor(&grid, 1, unit), nullptr);
    doubleClickItem(&grid, grid.model()->index(1, price));
    EXPECT_NE(grid.findChild<TextBox*>("txtEdit"), nullptr);
}

TEST_F(GridTest, ACharacterOpensTheEditorOfItsCellAndATextEditorTakesIt)
{
    Grid& grid = makeGrid();
    // One cell to type into and the name of the editor that should open there.
    struct Case {
        int row;
        int column;
        const char* editor; ///< none where the cell refuses an edit
    };
    for (const auto& [row, column, editor] : {Case{1, name, nullptr}, Case{0, price, nullptr},
                                              Case{1, price, "txtEdit"}, Case{2, unit, "cboEDI"}}) {
        SCOPED_TRACE(testing::Message() << row << ':' << column);
        clickCell(&grid, row, column);
        type(&grid, "5");
        // The editor sits in the cell as its index widget; null means that none was opened.
        QWidget* opened = grid.indexWidget(grid.model()->index(row, column));
        EXPECT_EQ(opened ? opened->objectName() : QString(), editor ? editor : "");
        EXPECT_EQ(grid.currentRow(), row) << "typing must not move to another row";
        if (auto* box = qobject_cast<TextBox*>(opened)) {
            EXPECT_EQ(box->text(), "5");
        }
        if (opened)
            press(opened, Qt::Key_Escape);
    }
    EXPECT_TRUE(commits.isEmpty());

    clickCell(&grid, 1, price);
    // The first character opens the editor, which takes the focus, so the rest is sent to whatever
    // has the focus now. The full stop turns into a comma.
    type(&grid, "1");
    type(QApplication::focusWidget(), "2.5");
    press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(commits, QStringList{"1:12,5:"}) << "typed over the cell, nothing of it is lost";
}

TEST_F(GridTest, ADropDownCommitsAChosenEntryWithItsRecord)
{
    Grid& grid = makeGrid();
    QWidget* list = openEditor(&grid, 0, unit);
    press(list, Qt::Key_Return);
    press(list, Qt::Key_Down);
    // Neither Return with nothing chosen nor the arrow commits. Tab then does, with the first
    // entry, кг and its id 1.
    EXPECT_TRUE(commits.isEmpty());
    press(list, Qt::Key_Tab);

    auto* opened = qobject_cast<QComboBox*>(openEditor(&grid, 2, unit));
    opened->showPopup();
    opened->view()->setCurrentIndex(findItem(opened->view(), "л"));
    // Return goes to the opened list and not to the combo; choosing there commits at once, without
    // leaving the cell.
    QTest::keyClick(opened->view(), Qt::Key_Return);
    settle();
    EXPECT_EQ(commits, (QStringList{"0:кг:1", "2:л:2"}));
}

TEST_F(GridTest, RefillingCancelsAnEditAndAFailedCommitIsReported)
{
    Grid& grid = makeGrid();
    // The hard case: the callback removes the row whose editor is just committing, adds a new one
    // and then throws. The error has to be reported and the grid stay usable.
    grid.setEditor(name, {.name = "txtName", .commit = [&](int, const CellValue&) {
                              grid.clearRows();
                              grid.addRow();
                              throw sampleError();
                          }});
    canteen.prompts.expectMessage("База занята");
    editCell(&grid, 1, name, "Репа");

    type(openEditor(&grid, 0, name), "Брюква");
    // Clearing the rows under an open editor discards what was typed and gives the focus back to
    // the grid.
    grid.clearRows();
    settle();
    EXPECT_EQ(grid.findChild<TextBox*>(), nullptr);
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(GridTest, TheFocusSelectsTheFirstVisibleCell)
{
    canteen.settings.save("fSample", "сыр_Visible", "False");
    Grid& grid = makeGrid();
    QList<QPoint> selections;
    QObject::connect(&grid, &Grid::cellSelected,
                     [&](int row, int column) { selections << QPoint(column, row); });
    EXPECT_EQ(grid.selectedRow(), std::nullopt);
    press(&grid, Qt::Key_Down);
    // Points hold the column first, then the row. The focus selects row 0 in the price column, as
    // the name column is hidden, and the key then moves to row 1.
    EXPECT_EQ(selections, (QList<QPoint>{{price, 0}, {price, 1}}));
}

TEST_F(GridTest, NumbersSortByValueAndRowsKeepTheirKeys)
{
    Grid& grid = makeGrid();
    // Columns count from 1 here, and 0 asks for the remembered one. With nothing stored that is
    // the first, and the number used is written back.
    int column = 0;
    mSGR::Sort_Grid_By_Column(grid, column);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(itemTexts(&grid, name), (QStringList{"Лук", "Мука", "Соль"}));

    mSGR::Sort_Grid_By_Column(grid, column = 2);
    // The 0 now picks up the stored column 2, so the rows are again sorted by price.
    mSGR::Sort_Grid_By_Column(grid, column = 0);
    EXPECT_EQ(itemTexts(&grid, price), (QStringList{"0,13", "9,00", "10,00"}));
    // The key has moved with its row, from the third place to the first.
    EXPECT_EQ(grid.rowKey(0).toString(), "Мука");
    EXPECT_EQ(stored("sCalc@SortCol"), "2");
}

TEST_F(GridTest, ADraggedWidthAndTheOrderComeBack)
{
    Grid& grid = makeGrid();
    mSGR::keepLayout(grid);
    QWidget* header = grid.horizontalHeader()->viewport();
    // The price column ends at 150 + 100 = 250, so 249 catches its edge. Dragging by 40 makes it
    // 140 wide, and this is stored only on release.
    QTest::mousePress(header, Qt::LeftButton, {}, {249, 5});
    QTest::mouseMove(header, {289, 5});
    EXPECT_EQ(stored("sCalc@цен@Width"), "");
    QTest::mouseRelease(header, Qt::LeftButton, {}, {289, 5});
    EXPECT_EQ(stored("sCalc@цен@Width"), "140");
    grid.horizontalHeader()->moveSection(unit, 0);
    // Stored positions count from 1, while moveSection counts from 0.
    EXPECT_EQ(stored("sCalc@еди@Order"), "1");

    // A second grid of the same name reads the same keys, as a reopened window would. With the
    // unit first, the price comes third.
    Grid& reopened = makeGrid();
    mSGR::keepLayout(reopened);
    EXPECT_EQ(reopened.columnWidth(price), 140);
    EXPECT_EQ(reopened.displayPosition(unit), 1);
    EXPECT_EQ(reopened.displayPosition(price), 3);
}

TEST_F(GridTest, StoredOverridesPrevailButNonsenseDoesNoHarm)
{
    canteen.settings.update("fSample", {{"цен_Text", "Стоимость"},
                                        {"sCalc_Aling", "1"},
                                        {"цен_Visible", "наверное"},
                                        {"sCalc@сыр@Width", "5"},
                                        {"sCalc@сыр@Order", "99"}});
    Grid& grid = makeGrid();
    mSGR::Load_Column_Order(grid);
    EXPECT_EQ(grid.horizontalHeaderItem(price)->text(), "Стоимость");
    EXPECT_EQ(grid.item(0, unit)->textAlignment(), Qt::AlignCenter);
    // A value that is neither true nor false leaves the column visible.
    EXPECT_FALSE(grid.isColumnHidden(price));
    EXPECT_GT(grid.columnWidth(name), grid.fontMetrics().horizontalAdvance("Сырье и припасы"));
    EXPECT_EQ(grid.displayPosition(name), 3);
}

TEST_F(GridTest, NumberedKeysLiveInTheCaptionSection)
{
    // The columns are numbered from 1, so ncl2 is the width of the price column.
    canteen.settings.update("Проба", {{"ncl2", "170"}, {"Col1Order", "2"}, {"Col2Order", "1"}});
    Grid& grid = makeGrid();
    SGrid_Function::keepWidths(grid, "ncl");
    SGrid_Function::loadOrder(grid);
    EXPECT_EQ(grid.columnWidth(price), 170);

    grid.setColumnWidth(name, 210);
    SGrid_Function::Save_Col_Order(grid);
    EXPECT_EQ(canteen.settings.text("Проба", "ncl1"), "210");
    // The order was read from Col1Order but is saved under a key that starts with the grid's name.
    EXPECT_EQ(canteen.settings.text("Проба", "sCalcCol1Order"), "2");
}

} // namespace
} // namespace orimanta::test
