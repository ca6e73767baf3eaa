/*
 * Checks how recipe rows, linked to each other by parent codes, are summed into one dish node. The
 * tests build rows with row(), pass them through the fixture's rollUp() and look at the node or
 * the error that comes back. Amounts start at the products, and each level above keeps its
 * percentage of them, up to the header. Messages are announced to the scripted prompts before the
 * summation that shows them.
 */
#include "composition/roll_up.h"

#include "support/doubles.h"

#include <algorithm>

namespace orimanta {
namespace {

using test::FailsWith;

/// Protein is an amount on a product and the retained percentage on the other rows.
RecipeRow row(const QString& code, const QString& parent, double protein, const QString& yield = "0")
{
    RecipeRow made;
    made.Kod = code;
    made.ID_Prod = parent;
    made.FullName = "Имя " + code;
    made.Bel = protein;
    made.out = yield;
    return made;
}

class RollUp : public testing::Test {
protected:
    HsNode rollUp(const std::vector<RecipeRow>& rows)
    {
        // A fresh recipe for each call lets one test sum many sets of rows.
        RecipeRows recipe;
        for (const RecipeRow& each : rows)
            recipe.Add(each);
        return Блюдо_ХС::Summ_Rec_New(recipe, prompts);
    }

    test::ScriptedPrompts prompts;
};

TEST_F(RollUp, EveryLevelKeepsItsShareOnceWhateverTheOrderOfTheRows)
{
    std::vector rows{row("bld1", "0", 90),    row("pfx1", "bld1", 50), row("pfx2", "pfx1", 25),
                     row("pro1", "pfx2", 80), row("pro2", "pfx1", 20), row("pro3", "bld1", 10)};
    // The rows start in ascending order of code, so next_permutation goes through all 720 orders
    // before it finds no further one. The dish stays at 27: 80 * 0.25 + 20 = 40, then 40 * 0.5 +
    // 10 = 30, then 30 * 0.9 = 27.
    do {
        ASSERT_DOUBLE_EQ(rollUp(rows).Bel, ((80 * 0.25 + 20) * 0.5 + 10) * 0.9);
    } while (std::ranges::next_permutation(rows, {}, &RecipeRow::code).found);
}

TEST_F(RollUp, EachKindOfValueFollowsItsOwnRule)
{
    std::vector rows{row("bld1", "0", 100), row("pfx1", "bld1", 100), row("pro1", "pfx1", 0)};
    // The 50 is an amount on the product and a percentage on the two rows above it. Where both
    // levels apply the result is 50 * 0.5 * 0.5 = 12.5. UG_SV and Gir_SV stay at 50, while Hol and
    // Zn end as 0 although each row has a value.
    for (RecipeRow& each : rows)
        each.En = each.Гуанин = each.c = each.Fe = each.цистин = each.арахидоновая = each.AM = each.SV =
            each.UG_SV = each.Gir_SV = each.Hol = each.Zn = 50;
    rows[2].Kl = 7; // no retention is given for it

    const HsNode dish = rollUp(rows);

    EXPECT_THAT((std::vector{dish.En, dish.Гуанин, dish.c, dish.Fe, dish.цистин, dish.арахидоновая, dish.AM,
                             dish.SV}),
                testing::Each(12.5));
    EXPECT_THAT((std::vector{dish.UG_SV, dish.Gir_SV}), testing::Each(50));
    EXPECT_THAT((std::vector{dish.Hol, dish.Zn, dish.Kl}), testing::Each(0));
}

TEST_F(RollUp, ProductsBringTheirWeightsAndSemiFinishedProductsTheirYield)
{
    std::vector rows{row("bld1", "0", 100, "150/50"), row("pro1", "bld1", 0, "100"),
                     row("pfx1", "bld1", 0, "30"), row("pro2", "pfx1", 0, "7,5"), row("pfx2", "bld1", 0, "")};
    for (RecipeRow& each : rows) {
        each.Brutto = 10;
        each.Netto = 8;
    }

    const HsNode dish = rollUp(rows);

    // The header's 150 + 50 and the 100 of pro1, the product directly under it, make 300. The
    // yield of pfx1 is not added here; it goes into Netto.
    EXPECT_EQ(dish.out, "300");
    // Just the two products count, at 10 each, not the Brutto of the header or of the pfx rows.
    EXPECT_EQ(dish.Brutto, 20);
    // Two products at 8 each, plus the yield of pfx1 together with its own product, 30 + 7.5. The
    // empty yield of pfx2 counts as 0.
    EXPECT_EQ(dish.Netto, 8 + 8 + 37.5);
}

TEST_F(RollUp, DryMatter)
{
    const struct {
        const char* name;
        const char* number;
        double amount, retention;
        std::int16_t kind;
        double expected;
    } cases[]{
        {"stated by a numbered recipe", "12", 30, 100, 0, 50},
        {"none stays none", "12", 0, 100, 0, 0},
        {"recipe without a number", "", 30, 100, 0, 30},
        {"not quite all is kept", "12", 30, 99.999, 0, 29.9997},
        {"kind 5 loses AM", "12", 30, 100, 5, 35},
    };
    for (const auto& each : cases) {
        std::vector rows{row("bld1", "0", 0, "150/50"), row("pro1", "bld1", 0)};
        // With a recipe number, full retention and some dry matter in the product, the header's
        // Brutto acts as a percentage of the yield: 25 % of 200 is 50. If one of these conditions
        // fails, the product's amount times the retention is used, as in 30 * 0.99999 = 29.9997.
        // Kind 5 then loses the header's AM percentage: 50 * (1 - 0.3) = 35.
        rows[0].NameND = each.number;
        rows[0].SV = each.retention;
        rows[0].TN_Vid = each.kind;
        rows[0].Brutto = 25;
        rows[0].AM = 30;
        rows[1].SV = each.amount;
        EXPECT_NEAR(rollUp(rows).SV, each.expected, 1e-9) << each.name;
    }
}

TEST_F(RollUp, RowsWithoutAParentAreReportedAndLeftOut)
{
    prompts.expectMessage("Не обнаружен полуфабрикат (0) к которому подчинен продукт: Имя pro2\n\n\nКод: 0");
    prompts.expectMessage("Не нашли 'родительский' п/ф - pfx9\nБлюдо_ХС\nSumm_Rec_New");

    // Only pro1 reaches the dish: 20 * 0.5 = 10. The loss of pfx1 takes its product pro3 along
    // without a message of its own.
    EXPECT_EQ(rollUp({row("bld1", "0", 50), row("pro1", "bld1", 20), row("pro2", "0", 7),
                      row("pfx1", "pfx9", 100), row("pro3", "pfx1", 5)})
                  .Bel,
              10);
}

TEST_F(RollUp, OfTwoHeadersTheLaterIsTheDishAndTheFirstOfItsCodeHoldsTheRetention)
{
    std::vector rows{row("bld1", "0", 50), row("bld2", "0", 20), row("bld2", "0", 90),
                     row("pro1", "bld2", 10), row("pro2", "bld1", 7)};
    rows[1].TN_Vid = 5;
    rows[1].AM = 30;
    rows[1].SV = 20;
    rows[2].ND = "later";
    rows[3].SV = 10;
    prompts.expectMessage("Не обнаружен полуфабрикат (bld1) к которому подчинен продукт: Имя pro2");

    const HsNode dish = rollUp(rows);

    EXPECT_EQ(dish.ND, "later");
    // The first bld2 row keeps 20 %, so 10 becomes 2; the 90 % of the later row would give 9.
    EXPECT_DOUBLE_EQ(dish.Bel, 2);
    // Kind 5 and AM stand on the first bld2 row, but the kind is taken from the later one, so 10 *
    // 0.2 = 2 is not reduced further.
    EXPECT_DOUBLE_EQ(dish.SV, 2) << "the kind of the later header has no correction";
}

TEST_F(RollUp, ARecipeThatCannotBeSummedGivesNoResult)
{
    const RecipeRow header = row("bld1", "0", 100);
    // A composite yield such as "150/50" is accepted on the header alone. Repeating a code is an
    // error here because pfx2 could belong to either pfx1 row. In the last case each amount fits a
    // double, but their sum of 2e308 does not.
    const struct {
        const char* name;
        std::vector<RecipeRow> rows;
        ErrorCode code;
    } cases[]{
        {"no rows", {}, ErrorCode::typeMismatch},
        {"no header", {row("pfx1", "0", 100), row("pro1", "pfx1", 1)}, ErrorCode::typeMismatch},
        {"dish inside itself", {row("bld1", "bld1", 100)}, ErrorCode::invalidArgument},
        {"circle through the dish",
         {row("bld1", "pfx1", 100), row("pfx1", "bld1", 100)},
         ErrorCode::invalidArgument},
        {"circle beside the dish",
         {header, row("pfx1", "pfx2", 100), row("pfx2", "pfx1", 100)},
         ErrorCode::invalidArgument},
        {"two parents of one code",
         {header, row("pfx1", "bld1", 100), row("pfx1", "bld1", 100), row("pfx2", "pfx1", 100)},
         ErrorCode::invalidArgument},
        {"composite yield of a child", {header, row("pfx1", "bld1", 100, "150/50")}, ErrorCode::typeMismatch},
        {"overflow", {header, row("pro1", "bld1", 1e308), row("pro2", "bld1", 1e308)}, ErrorCode::overflow},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { rollUp(each.rows); }, FailsWith(each.code)) << each.name;
}

} // namespace
} // namespace orimanta
