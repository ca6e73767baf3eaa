/*
 * Checks that the composed menu keeps dishes and their product lines paired while dishes are
 * added, swapped and removed. A dish has a place within its variant and a store index, counted
 * from 1 across all variants, by which its lines are found. Each dish's name is also put on its
 * line, so a mismatched pair can be seen in the text.
 */
#include "model/composed_menu.h"

#include "support/printers.h"

namespace orimanta::test {
namespace {

using testing::ElementsAre;

// Returns the store index the menu gave the new dish, which is what removeDish() and
// productLines() take.
int add(ComposedMenu& menu, int variant, const QString& name)
{
    MenuLine dish;
    dish.FullName = name;
    ProductLines lines;
    lines.Add().setDishName(name);
    return menu.addDish(variant, dish, lines).storeIndex();
}

/// For each dish of the variant: its name, its store index, and whose lines stand there.
QStringList contents(const ComposedMenu& menu, int variant)
{
    QStringList result;
    for (const MenuLine& dish : menu.dishes(variant))
        result << dish.FullName + QString::number(dish.storeIndex()) +
                      menu.productLines(dish).Item(1).dishName();
    return result;
}

// A, B, C and D get store indexes 1 to 4. Swapping changes only the order within variant 2;
// removing index 2 takes out B and moves C to 2 and D to 3, and their lines must move with them.
TEST(ComposedMenu, EveryDishKeepsItsOwnLinesThroughMovesAndRemovals)
{
    ComposedMenu menu({"Обед", "Ужин"});
    add(menu, 2, "A");
    add(menu, 1, "B");
    add(menu, 2, "C");
    add(menu, 1, "D");

    menu.swapDishes(2, 1, 2);
    menu.removeDish(2);

    EXPECT_THAT(contents(menu, 1), ElementsAre("D3D"));
    EXPECT_THAT(contents(menu, 2), ElementsAre("C2C", "A1A"));
    EXPECT_EQ(menu.storeSize(), 3);
}

TEST(ComposedMenu, AnEmptiedStoreStartsFromOneAgain)
{
    ComposedMenu menu({"Обед"});
    menu.removeDish(add(menu, 1, "A"));
    EXPECT_FALSE(menu.hasDishes());
    // Asking for lines that are no longer there gives an empty list, not an error.
    EXPECT_TRUE(menu.productLines(1).empty());
    EXPECT_EQ(add(menu, 1, "B"), 1);
}

// Each call must check its place before it changes anything. Adding to the absent variant 2, for
// example, must not leave a stray dish in the store, so the size stays 1. Positions start at 1,
// which makes 0 invalid.
TEST(ComposedMenu, APlaceThatDoesNotExistChangesNothing)
{
    ComposedMenu menu({"Обед"});
    add(menu, 1, "A");
    EXPECT_THAT([&] { add(menu, 2, "B"); }, FailsWith(ErrorCode::outOfRange));
    EXPECT_THAT([&] { menu.removeDish(2); }, FailsWith(ErrorCode::outOfRange));
    EXPECT_THAT([&] { menu.swapDishes(1, 1, 0); }, FailsWith(ErrorCode::outOfRange));
    EXPECT_THAT(contents(menu, 1), ElementsAre("A1A"));
    EXPECT_EQ(menu.storeSize(), 1);
}

} // namespace
} // namespace orimanta::test
