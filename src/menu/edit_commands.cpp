/*
 * Deletes, moves and clears dishes in the menu in memory and then shows the tree anew. Before a
 * dish is touched, identified checks that the tree node still has its dish in the menu, since a
 * store index taken from an outdated node could hit the wrong one. Work after showMenu goes by
 * store index or key and not by the old node pointers.
 */
#include "menu/edit_commands.h"

#include "menu/core/node_keys.h"

namespace orimanta {

EditCommands::EditCommands(Composer& composer)
    : composer_(composer), prompts_(composer.context.prompts), tree_(*composer.ui.trvMenu)
{
    ChildWindow& window = composer.window;
    window.onCommand(composer.ui.cmdDel, &QPushButton::clicked, "cmdDel_Click", [this] { cmdDel_Click(); });
    window.onCommand(composer.ui.cUp, &QPushButton::clicked, "Dishe_Move", [this] { Dishe_Move(false); });
    window.onCommand(composer.ui.cDown, &QPushButton::clicked, "Dishe_Move", [this] { Dishe_Move(true); });

    // A whole group is too much to lose to one key: only the button removes it.
    window.onKey(&tree_, {Qt::Key_Delete, Qt::Key_Backspace}, "cmdDel_Click", [this] {
        if (tree_.isOnDishOrNothing())
            cmdDel_Click();
    });
}

bool EditCommands::confirmClear()
{
    return prompts_.question("Активное меню удалится,\nпродолжить?", Icon::information, "Разработка меню");
}

void EditCommands::cmdClear_Click(bool bQuestion)
{
    // With bQuestion false the menu is replaced without asking, so such a caller must have settled
    // the matter with the user beforehand.
    if (!bQuestion || confirmClear())
        composer_.replaceMenu(ComposedMenu(composer_.context.MenuTypes));
}

void EditCommands::cmdDel_Click()
{
    const TreeNode* node = tree_.selected();
    if (!node) {
        prompts_.message("Нужно выбрать пункт меню для удаления", Icon::information);
    } else if (nodeKey::isBl(tree_.selectedKey())) {
        if (identified(node)) {
            composer_.menu.removeDish(MenuTree::storeIndexOf(node));
            composer_.showMenu();
        }
    } else {
        Del_Group(node);
    }
    // Reached from all three branches, also when nothing was removed.
    composer_.Button();
}

void EditCommands::Del_Group(const TreeNode* group)
{
    if (group->childCount() == 0)
        return;
    // Comes after the test for children, so an empty node ends quietly whatever its kind.
    if (nodeKey::isMMenu(KeyedTree::keyOf(group))) {
        prompts_.message("Удалить меню нельзя!", Icon::critical);
        return;
    }

    // A removal renumbers the later dishes, so the highest index goes first.
    std::vector<int> dishes;
    dishes.reserve(group->childCount());
    for (int index = 0; index < group->childCount(); ++index) {
        // A dish that cannot be identified is reported and skipped, and the others are still
        // removed.
        if (identified(group->child(index)))
            dishes.push_back(MenuTree::storeIndexOf(group->child(index)));
    }
    // For the indexes 2, 5 and 7 the order is 7, 5, 2. Removing 2 first would turn 5 into 4, and
    // the next removal would take a wrong dish.
    std::ranges::sort(dishes, std::greater());
    for (const int storeIndex : dishes)
        composer_.menu.removeDish(storeIndex);

    // The parent's key is copied before showMenu, because the group node must not be used once the
    // tree is shown again.
    const QString variant = KeyedTree::keyOf(group->parent());
    composer_.showMenu();
    tree_.select(tree_.node(variant));
}

void EditCommands::Dishe_Move(bool bDown)
{
    if (!tree_.selected()) {
        prompts_.message("Не выбрана рецептура!");
        return;
    }
    if (!nodeKey::isBl(tree_.selectedKey())) {
        prompts_.message("Изменять порядок можно только у рецептур!");
        return;
    }
    if (!identified(tree_.selected()))
        return;

    const int storeIndex = MenuTree::storeIndexOf(tree_.selected());
    const auto [variant, position] = composer_.menu.placeOf(storeIndex);
    // Places count from 1. Among three dishes, moving the first up gives 0 and moving the last
    // down gives 4, and both leave the menu alone.
    const int neighbour = position + (bDown ? 1 : -1);
    if (neighbour < 1 || neighbour > composer_.menu.dishes(variant).Count())
        return;
    composer_.menu.swapDishes(variant, position, neighbour);
    composer_.showMenu();
    // The swap changes the places within the variant and not the store indexes, so the old index
    // still finds the moved dish.
    tree_.selectDish(storeIndex);
}

bool EditCommands::identified(const TreeNode* dish)
{
    switch (composer_.lookUp(dish)) {
    case Composer::Lookup::found:
        return true;
    case Composer::Lookup::noVariant:
        prompts_.message("Не устновлено меню!");
        return false;
    case Composer::Lookup::noDish:
        prompts_.message("Не удалось идентифицировать рецептуру", Icon::critical, "Меню");
        return false;
    }
    // For a value outside the three cases, which counts as not identified.
    return false;
}

} // namespace orimanta
