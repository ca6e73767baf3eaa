/*
 * Checks how sheet edits are grouped for sending to the office: values into rectangles, formulas
 * into runs and formats into groups. Grouping must never touch a cell that belongs to the
 * template.
 */
#include "sheet/blocks.h"
#include "sheet_support/memory_office.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <random>

namespace orimanta::sheet {
namespace {

using testing::ElementsAre;

TEST(Blocks, CoverEveryValueAndNoTemplateCell)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::map<Cell, Value> values;
        std::set<Cell> kept;
        for (int count = 0; count < 40; ++count) {
            const Cell cell{static_cast<int>(random() % 12 + 1), static_cast<int>(random() % 8 + 1)};
            if (count < 30)
                values[cell] = 1.0;
            else if (!values.contains(cell))
                kept.insert(cell);
        }
        const auto blocks = valueBlocks(values, kept);
        const auto isCovered = [&](Cell cell) {
            return std::ranges::any_of(blocks, [&](const Range& block) { return block.contains(cell); });
        };
        ASSERT_TRUE(std::ranges::all_of(values, isCovered, [](const auto& entry) { return entry.first; }));
        ASSERT_TRUE(std::ranges::none_of(kept, isCovered));
    }
}

TEST(Blocks, ASparseTableIsOneBlockAndFewFormulas)
{
    Sheet sheet;
    for (int row = 10; row <= 1000; row += 2) {
        sheet.setNumber({row, 1}, row);
        sheet.setFormula({row, 3}, "=RC[-2]");
    }
    EXPECT_THAT(valueBlocks(sheet.edits().values, {}), ElementsAre(parseRange(u"A10:C1000")));
    const auto runOver = [](QStringView cells) {
        return testing::Field(&FormulaRun::range, parseRange(cells));
    };
    // Relative formulas are equal in every row, so a run may span the empty rows between them. It
    // ends after 501 rows: 10 to 510, then 512 to 1000.
    EXPECT_THAT(formulaRuns(sheet.edits().values, {}),
                ElementsAre(runOver(u"C10:C510"), runOver(u"C512:C1000")));
    // A kept cell in row 11 splits the run, as spanning it would overwrite the template.
    EXPECT_THAT(formulaRuns(sheet.edits().values, {{11, 3}}),
                ElementsAre(runOver(u"C10"), runOver(u"C12:C512"), runOver(u"C514:C1000")));
}

TEST(Blocks, OffsetsBecomeAddresses)
{
    // From H10, five columns to the left is C10 and one row down is H11.
    EXPECT_EQ(formulaAt({10, 8}, {"=ROUND(RC[-5]*(100+R[1]C)/100;2)"}), "=ROUND(C10*(100+H11)/100;2)");
}

TEST(Blocks, EqualFormatsTravelTogetherUnlessAnotherComesBetween)
{
    const Format bold{.bold = true};
    const Format plain{.bold = false};
    const Cell one{1, 1};
    const Cell other{2, 1};
    // The last bold may join the first, because the plain format between them concerns another
    // cell. Below, plain is set on the same cell, so bold has to stay after it.
    EXPECT_EQ(formatGroups({{one, bold}, {one, plain}, {other, bold}}).size(), 2);
    EXPECT_EQ(formatGroups({{one, bold}, {other, plain}, {other, bold}}).size(), 3);
}

} // namespace
} // namespace orimanta::sheet
