/*
 * Checks that edits to a product reach both the product card and the next dish added in the
 * composer, while both windows stay open. The same dish is added twice, before and after the
 * edits, and its price is read from the menu tree each time.
 */
#include "running_program.h"

namespace orimanta::test {
namespace {

using CardBesideComposer = RunningProgram;

TEST_F(CardBesideComposer, AnEditAfterAddingADishReachesTheShownProductAndTheNextDish)
{
    const auto seasonal = [&](const QString& name, double price) {
        return canteen.addProduct({.fullName = name, .months = std::vector(12, 80.0)}, {.price = price});
    };
    const int swede = seasonal("Брюква", 40);
    const int turnip = seasonal("Турнепс", 100); // the last product that the dish looks up
    canteen.addCollection("Проба", {{"Рагу", "280", {{swede, 250, 200}, {turnip, 100, 80}}}});
    ASSERT_TRUE(start());
    showActive(main());

    const auto view = [&](const QString& name) { return control<QAbstractItemView>(main(), name); };
    const auto addDish = [&] {
        choose("menu");
        clickItem(view("trvBl"), "Проба");
        clickItem(view("trvBl"), "Рагу     [280]");
        click(*control(main(), "frmMenu"), "cmdAdd");
        // Both dishes have the same name, so the new one is read as the last row beside the one
        // found.
        const QModelIndex firstDish = findItem(view("trvMenu"), "Рагу");
        return itemTexts(view("trvMenu"), 0, firstDish.parent()).last().toStdString();
    };

    choose("base_prod");
    clickItem(view("lProds"), "Брюква");
    EXPECT_THAT(addDish(), testing::HasSubstr("20,00")); // 250 g at 40 and 100 g at 100

    choose("base_prod");
    editCell(view("sgrPrice"), 0, 2, "60");
    // Months count from 1 and rows from 0. At 50 instead of 80, the 200 g net need 200 / 0.5 = 400
    // g gross.
    editCell(view("sgrMeh"), canteen.clock.today().month() - 1, 1, "50");
    EXPECT_THAT(addDish(), testing::HasSubstr("34,00")); // 400 g at 60 and the same turnip
}

} // namespace
} // namespace orimanta::test
