/*
 * Drives the open composer through changes of the costing and dish bases and checks what becomes
 * of the dishes, the points of sale and the typed markup. The costing base changes here through
 * the list window, through the popup of the button, or directly on canteen.bases. Each test starts
 * from SetUp with Уха in the menu, so a switch has something to lose, and scripts its prompts
 * before the action that raises them.
 */
#include "composer_fixture.h"

#include "menu/costing_base_window.h"
#include "support/files.h"

#include <QListWidget>

namespace orimanta::test {
namespace {

const QString warning = "После смены подключения необходимо повторно составить текущее меню. Продолжить";
const QString branch = Canteen::additionalCostingBase;

struct BaseSwitch : ComposerTest {
    void SetUp() override
    {
        // The point is added while the branch is current, and the standard base is restored before
        // the window opens. Finding the point in the combo box later therefore shows that the box
        // was refilled from the branch.
        canteen.bases.switchTo(BaseKind::costing, branch);
        canteen.addPoint("Только в филиале");
        canteen.bases.switchTo(BaseKind::costing, {});
        open();
        QObject::connect(window, &frmMenu::costingBasesRequested, [this] { host.show<fDopCalc>(host); });
        addDish("Первые", "Уха");
    }

    void install(const QString& base)
    {
        doubleClickItem(control<QListWidget>(*host.find<fDopCalc>(), "lBases"), base);
        settle();
    }

    void expectEmptyComposerOnTheBranch()
    {
        EXPECT_FALSE(menu.hasDishes());
        EXPECT_EQ(selectedText(), "Обед");
        EXPECT_TRUE(points()->isEnabled());
        EXPECT_GE(points()->findText("Только в филиале"), 0);
        EXPECT_TRUE(window->isVisible());
    }
};

TEST_F(BaseSwitch, ButtonAsksOnceAndTheListTakesTheComposersPlace)
{
    prompts.expectQuestion(warning, false);
    click(*window, "cBaseCalc");
    EXPECT_FALSE(host.find<fDopCalc>());

    // install() runs below without a second scripted question, so the consent given to the button
    // has to cover the choice made in the list.
    prompts.expectQuestion(warning, true);
    click(*window, "cBaseCalc");
    EXPECT_FALSE(window->isVisible());
    prompts.expectMessage("Установлено подключение к базе: dop_calc\\" + branch);
    install(branch);
    expectEmptyComposerOnTheBranch();
}

TEST_F(BaseSwitch, ListOpenedFromTheMainMenuAsksBeforeDishesAreLost)
{
    // An earlier consent ends with the list that it was given for.
    prompts.expectQuestion(warning, true);
    click(*window, "cBaseCalc");
    host.find<fDopCalc>()->closeWindow();
    settle();
    open();

    host.show<fDopCalc>(host);
    prompts.expectQuestion(warning, false);
    install(branch);
    EXPECT_TRUE(menu.hasDishes());
    EXPECT_EQ(canteen.config.sDbWS, "db101.mdb");

    prompts.expectQuestion(warning, true);
    prompts.expectMessage("Установлено подключение");
    install(branch);
    expectEmptyComposerOnTheBranch();
}

TEST_F(BaseSwitch, PopupSwitchesSilentlyAndAFailureKeepsTheMenu)
{
    writeFile(canteen.config.basePath("dop_calc") + "/bad.mdb", "not a base");
    prompts.expectMessage("frmMenu");
    pickFromPopup(control(*window, "cBaseCalc"), {"bad.mdb"});
    // A switch of the product base follows the failed one, so the next check covers both: neither
    // may empty the menu.
    canteen.bases.switchTo(BaseKind::products, Canteen::additionalProductBase);
    EXPECT_TRUE(menu.hasDishes());

    pickFromPopup(control(*window, "cBaseCalc"), {branch});
    expectEmptyComposerOnTheBranch();
}

TEST_F(BaseSwitch, MarkupOfTheOldBaseIsNeitherUsedNorStoredInTheNewOne)
{
    const mMarg::MarginKey fishSoup{"Уха", "Первые", {}};
    retype(box("tMarg"), "25");
    host.show<fDopCalc>(host);
    prompts.expectQuestion(warning, true);
    prompts.expectMessage("Установлено подключение");
    install(branch);

    EXPECT_EQ(box("tMarg")->text(), "0");
    // Leaving the box could write its text to the base that is current now, so the margin is read
    // only after Tab.
    press(box("tMarg"), Qt::Key_Tab);
    EXPECT_EQ(mMarg::Get_Margin(canteen.context, fishSoup), 0);
    canteen.bases.switchTo(BaseKind::costing, {});
    EXPECT_EQ(box("tMarg")->text(), "25");
}

TEST_F(BaseSwitch, DishBaseSwitchNeverPutsRecipesUnderAnotherBasesCollections)
{
    canteen.addDishBase("x.mdb", {"Проба", {{"Суфле", "100", {{fish, 10, 10}}}}});

    // Showing every base, the tree keeps the standard one as its main base, and the choice stands.
    canteen.bases.switchTo(BaseKind::dishes, "x.mdb");
    addDish("Вторые", "Рагу");
    EXPECT_EQ(canteen.config.sNameBlBase, "dop_bb\\x.mdb");
    EXPECT_EQ(selectedText(), "Рагу [52,00] [100]");

    canteen.settings.save(option::bShowDopBB, "0");
    canteen.bases.switchTo(BaseKind::dishes, {});
    restart();
    addDish("Первые", "Уха");
    canteen.bases.switchTo(BaseKind::dishes, "x.mdb");
    // The main node now holds the collection of x.mdb alone, while Уха from the standard base
    // stays in the menu. Суфле takes 10 g of fish at 300 a kilogram, hence 3,00.
    EXPECT_EQ(itemTexts(recipes(), 0, findItem(recipes(), "Основная база КВ")), QStringList{"Проба"});
    addDish("Проба", "Суфле");
    EXPECT_THAT(shownDishes(), testing::ElementsAre("Уха [30,00] [200]", "Суфле [3,00] [100]"));
}

} // namespace
} // namespace orimanta::test
