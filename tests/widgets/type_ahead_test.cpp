/*
 * Sends key presses to a list and to a tree in a shown window and checks the typed text in the
 * label against the item that becomes current. The fixtures create their widgets as members, fill
 * them and attach the search in the constructor, so a test starts with an empty search text. Steps
 * within a test build on one another: typed letters add to the text that earlier keys left.
 */
#include "widgets/sample_window.h"
#include "widgets/type_ahead.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace orimanta::test {
namespace {

class ListSearch : public WindowTest {
protected:
    ListSearch()
    {
        list->addItems({"Соль", "Сыр", "МОЛОКО", "Мука", "Перец молотый", "Яйцо"});
        new mFind(list, label);
        showActive(window);
    }

    QListWidget* list = window.make<QListWidget>("lProds");
    QLabel* label = window.make<QLabel>("lFind");
};

// After "мол" the row is 2, "МОЛОКО". The next "о" still fits it, "т" moves on to row 4, "Перец
// молотый", and "ъ" fits nothing, so row 4 stays while the label takes the letter.
TEST_F(ListSearch, FindsAnyPartInAnyCaseAndKeepsTheSelectionWithoutAMatch)
{
    type(list, "мол");
    EXPECT_EQ(label->text(), "Мол");
    EXPECT_EQ(list->currentRow(), 2);
    type(list, "отъ");
    EXPECT_EQ(label->text(), "Молотъ");
    EXPECT_EQ(list->currentRow(), 4);
}

// From row 2, Down skips "Мука" to the match in row 4 and Up returns. No match lies above row 2,
// so the second Up moves by one, to row 1.
TEST_F(ListSearch, ArrowsGoFromMatchToMatchAndThenByOne)
{
    type(list, "мол");
    for (const auto& [key, row] : {std::pair{Qt::Key_Down, 4}, {Qt::Key_Up, 2}, {Qt::Key_Up, 1}}) {
        press(list, key);
        EXPECT_EQ(list->currentRow(), row);
    }
}

TEST_F(ListSearch, ErasingKeysSearchAgainAndTheFocusResets)
{
    type(list, "мук");
    press(list, Qt::Key_Backspace);
    EXPECT_EQ(label->text(), "Му");
    press(list, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(list->currentRow(), 0);

    list->setCurrentRow(3);
    press(list, Qt::Key_Backspace);
    EXPECT_EQ(list->currentRow(), 3);
    press(list, Qt::Key_Escape);
    EXPECT_EQ(list->currentRow(), 0);

    // The text outlives both a menu that opens over the list and the loss of focus; it goes when
    // setFocus brings the focus back.
    type(list, "я");
    QMenu popup;
    popup.addAction("Продукты");
    popup.popup(list->mapToGlobal(QPoint()));
    popup.close();
    list->clearFocus();
    EXPECT_EQ(label->text(), "Я");
    list->setFocus();
    EXPECT_EQ(label->text(), "");
}

class Tree : public WindowTest {
protected:
    Tree()
    {
        TreeNode* root = tree->add(nullptr, "root", "Основная база", TreeIcon::base);
        tree->add(root, "salads", "Салаты");
        TreeNode* soups = tree->add(root, "soups", "Супы");
        for (const QString dish : {"Борщ", "Рассольник", "Щи", "Борщ летний"})
            tree->add(soups, dish, dish);
        new TreeSearch(tree, label);
        // Connected after the nodes are added, so selections holds what the test itself causes.
        window.onEvent(tree, &KeyedTree::nodeSelected, "select",
                       [this](TreeNode* node) { selections << KeyedTree::keyOf(node); });
        showActive(window);
    }

    KeyedTree* tree = window.make<KeyedTree>("trvBl");
    QLabel* label = window.make<QLabel>("LblBuff");
    QStringList selections;
};

// Keys are unique in the whole tree, not just among siblings: "soups" is refused at the top
// although the first one lies under the root. The new node comes last in nodes() even though its
// parent stands before the soups.
TEST_F(Tree, KeysAreUniqueAndNodesKeepTheOrderOfAdding)
{
    EXPECT_THROW(tree->add(nullptr, "soups", "Ещё супы"), Error);
    TreeNode* last = tree->add(tree->node("salads"), "last", "Винегрет");
    EXPECT_EQ(tree->nodes().back(), last);

    tree->clearNodes();
    EXPECT_EQ(tree->node("soups"), nullptr);
    TreeNode* again = tree->add(nullptr, "soups", "Супы");
    EXPECT_THAT(tree->nodes(), testing::ElementsAre(again));
}

// Selecting the same node twice signals twice, while taking the focus and clearing the nodes add
// nothing to the list.
TEST_F(Tree, EachSelectionIsSignalledOnceAndTheFocusSelectsNothing)
{
    tree->setFocus();
    EXPECT_EQ(tree->selected(), nullptr);
    tree->select(tree->node("Щи"));
    tree->select(tree->node("Щи"));
    clickItem(tree, "Салаты");
    tree->clearNodes();
    EXPECT_EQ(selections, (QStringList{"Щи", "Щи", "salads"}));
}

TEST_F(Tree, SearchesInsideAnOpenNodeAndOtherwiseAmongLaterSiblings)
{
    tree->select(tree->node("root"));
    type(tree, "уп");
    EXPECT_EQ(selections.last(), "soups");
    press(tree, Qt::Key_Right);
    EXPECT_EQ(label->text(), "");

    type(tree, "бор");
    EXPECT_EQ(label->text(), "бор");
    EXPECT_EQ(selections.last(), "Борщ");
    // Down passes over "Рассольник" and "Щи", and Backspace then keeps the later match instead of
    // going back to the first.
    press(tree, Qt::Key_Down);
    press(tree, Qt::Key_Backspace);
    EXPECT_EQ(selections.last(), "Борщ летний");
    press(tree, Qt::Key_Up);
    EXPECT_EQ(selections.last(), "Борщ");
}

} // namespace
} // namespace orimanta::test
