/*
 * Edits a composed menu through the tree, the buttons and the portions list: removing, moving,
 * clearing and setting portions. SetUp gives most tests the same four dishes, three in Обед and
 * one in Ужин, and the checks compare the dishes shown in the tree or held by the menu. Nodes are
 * picked by text where that is enough and by key where names repeat or nothing is to be selected.
 * Several tests pull the menu and its view apart on purpose, to see that an action does not hit
 * the wrong dish.
 */
#include "composer_fixture.h"

namespace orimanta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString borscht = "Борщ [29,00] [250/10]";
const QString stew = "Рагу [52,00] [100]";
const QString fishSoup = "Уха [30,00] [200]";

struct Editing : ComposerTest {
    void SetUp() override
    {
        open();
        addFourDishes();
    }
};

TEST_F(Editing, PointOfSaleIsLockedUntilTheLastDishOfAnyVariantIsRemoved)
{
    // Первые is a collection inside the variant. Delete on it does nothing, while the button
    // removes both of its dishes, Борщ and Уха.
    selectInMenu("Первые");
    press(tree(), Qt::Key_Delete);
    EXPECT_THAT(shownDishes(), ElementsAre(borscht, stew, fishSoup));
    click(*window, "cmdDel");
    EXPECT_THAT(shownDishes(), ElementsAre(stew));
    EXPECT_EQ(selectedText(), "Обед");

    selectInMenu("Рагу");
    press(tree(), Qt::Key_Backspace);
    EXPECT_THAT(shownDishes(), IsEmpty());
    EXPECT_THAT(shownDishes(2), ElementsAre(stew));
    EXPECT_FALSE(points()->isEnabled());

    // The same text now finds the dish of Ужин, because the one in Обед is gone. The point of sale
    // stays locked as long as either variant holds a dish.
    selectInMenu("Рагу");
    click(*window, "cmdDel");
    EXPECT_TRUE(points()->isEnabled());
}

TEST_F(Editing, KeyboardGoesOnFromWhereADishWasRemoved)
{
    selectInMenu("Уха");
    press(tree(), Qt::Key_Delete);
    // Removal from the keyboard leaves nothing selected, yet the tree has to remember the place:
    // Down goes on to the next collection instead of starting from the top.
    EXPECT_EQ(selectedText(), "");
    press(tree(), Qt::Key_Down);
    EXPECT_EQ(selectedText(), "Вторые");
}

TEST_F(Editing, KeyboardReachesALoneVariantAfterItsLastDishIsRemoved)
{
    canteen.MenuTypes = QStringList{"Обед"};
    window->closeWindow();
    settle();
    open();
    addDish("Первые", "Уха");
    press(tree(), Qt::Key_Delete);
    press(tree(), Qt::Key_Down);
    EXPECT_EQ(selectedText(), "Обед");
}

TEST_F(Editing, MovedDishStaysSelectedAndStopsAtTheEnd)
{
    selectInMenu("Уха");
    // Уха is third, so two moves bring it to the top and the third must change nothing and raise
    // no message.
    for (int times = 0; times < 3; ++times)
        click(*window, "cUp");
    EXPECT_THAT(shownDishes(), ElementsAre(fishSoup, borscht, stew));
    click(*window, "cDown");
    EXPECT_THAT(shownDishes(), ElementsAre(borscht, fishSoup, stew));
    EXPECT_EQ(selectedText(), fishSoup);
}

TEST_F(Editing, VariantsOfOneNameAreToldApart)
{
    // The new names are in use only once the menu has been cleared, and the first, declined
    // question must leave the dishes alone.
    canteen.MenuTypes = QStringList{"Обед", "Обед"};
    prompts.expectQuestion("Активное меню удалится,\nпродолжить?", false);
    pickFromPopup(tree(), {"Очистить"});
    EXPECT_TRUE(menu.hasDishes());
    prompts.expectQuestion("Активное меню удалится", true);
    pickFromPopup(tree(), {"Очистить"});

    addDish("Вторые", "Рагу");
    // Text would find the first Обед, so the second one is selected by its key.
    tree()->select(tree()->node("mmn0002"));
    // With a collection selected instead of a dish, the button adds all of its dishes. The last
    // one added, Уха, ends up selected, so cUp puts it above Борщ and cmdDel then removes it.
    clickItem(recipes(), "Первые");
    click(*window, "cmdAdd");
    click(*window, "cUp");
    EXPECT_THAT(shownDishes(2), ElementsAre(fishSoup, borscht));
    click(*window, "cmdDel");
    EXPECT_THAT(shownDishes(1), ElementsAre(stew));
    EXPECT_THAT(shownDishes(2), ElementsAre(borscht));
}

TEST_F(Editing, WrongSelectionIsExplainedAndChangesNothing)
{
    const struct {
        const char *key, *button, *message;
    } cases[] = {
        {"", "cmdDel", "Нужно выбрать пункт меню для удаления"},
        {"mmn0001", "cmdDel", "Удалить меню нельзя!"},
        {"mmn0003", "cmdDel", nullptr},
        {"pro00010001", "cmdDel", nullptr},
        {"", "cUp", "Не выбрана рецептура!"},
        {"smn00010001", "cDown", "Изменять порядок можно только у рецептур!"},
    };
    for (const auto& [key, button, message] : cases) {
        tree()->select(tree()->node(key));
        // A null message means that the button must do nothing silently; an empty key leaves the
        // tree without a selection.
        if (message)
            prompts.expectMessage(message);
        click(*window, button);
        EXPECT_TRUE(prompts.allShown()) << message;
        EXPECT_THAT(shownDishes(), ElementsAre(borscht, stew, fishSoup));
    }
}

TEST_F(Editing, DishThatTheMenuNoLongerHoldsIsNamedAndNoOtherIsTouched)
{
    // Reads the names from the menu itself, not from the tree, since the tree is what lags behind
    // here. The variant number in front tells apart equal dishes such as the two of Рагу.
    const auto names = [this] {
        QStringList texts;
        for (int variant = 1; variant <= menu.variantCount(); ++variant) {
            for (const MenuLine& dish : menu.dishes(variant))
                texts << QString::number(variant) + dish.FullName;
        }
        return texts;
    };
    // Runs the four actions on one lost dish: Delete, moving, price and yield. The first two share
    // the message passed in, the others have their own, and after each the menu must equal the
    // copy taken before it.
    const auto tryEach = [&](const QString& key, const QString& lost) {
        const auto run = [&](const std::function<void()>& act, const QString& message) {
            const QStringList before = names();
            tree()->select(tree()->node(key));
            prompts.expectMessage(message);
            act();
            EXPECT_TRUE(prompts.allShown()) << message.toStdString();
            EXPECT_EQ(names(), before);
        };
        run([&] { press(tree(), Qt::Key_Delete); }, lost);
        run([&] { click(*window, "cUp"); }, lost);
        run([&] { press(tree(), Qt::Key_Return); }, "Рецептура не обнаружена в массиве!");
        run([&] { press(tree(), Qt::Key_Space); }, "Не найдена рецептура в меню.");
    };

    // The tree shows the menu of its last rebuild, and another window may change the menu meanwhile.
    menu.removeDish(4);
    tryEach("blu00010004", "Не удалось идентифицировать рецептуру");
    // The window works on this same object, so after the assignment variant 2 itself is missing,
    // not just its dish.
    menu = ComposedMenu({"Обед"});
    tryEach("blu00020003", "Не устновлено меню!");
}

TEST_F(Editing, PortionsGoToADishOrToItsWholeVariant)
{
    QTreeWidget* list = showPortions();
    EXPECT_TRUE(list->hasFocus());
    EXPECT_FALSE(control(*window, "cUp")->isVisible());
    EXPECT_THAT(itemTexts(list), ElementsAre("Обед", "Борщ", "Рагу", "Уха", "Ужин", "Рагу"));

    // The list opens on the row of Обед, so this answer goes to all three of its dishes and not to
    // Ужин.
    prompts.expectInput("Введите количество порций:", "2,50");
    press(list, Qt::Key_Return);
    // Text that is not a number sets one portion, while the input without an answer further down
    // leaves the 2,5 of Борщ alone.
    prompts.expectInput("Введите количество порций:", "много");
    doubleClickItem(list, "Уха");
    prompts.expectInput("Введите количество порций:", std::nullopt);
    doubleClickItem(list, "Борщ");
    EXPECT_THAT(itemTexts(list, 1), ElementsAre("", "2,5", "2,5", "1", "", ""));
    EXPECT_EQ(menu.dish(1, 1).portions(), 2.5);
    EXPECT_EQ(prompts.last().answer, Answer::number);
}

TEST_F(Editing, PortionsListThatNoLongerMatchesIsRebuiltInsteadOfEdited)
{
    selectInMenu("Борщ");
    QTreeWidget* list = showPortions();
    click(*window, "cmdDel");
    // The list still shows the removed Борщ. The double click must refresh it without asking for
    // portions, and no input is scripted for it.
    doubleClickItem(list, "Борщ");
    EXPECT_THAT(itemTexts(list), ElementsAre("Обед", "Рагу", "Уха", "Ужин", "Рагу"));
}

} // namespace
} // namespace orimanta::test
