/*
 * Checks the main menu from its captions down to the windows and documents that its items open.
 * One test flattens the menu tree into lines and compares them with the full expected list. The
 * others trigger items by object name and look at the child windows, the main window's caption or
 * the office in memory. The fixture has started the program and shown its main window before a
 * test body runs, so each test begins with no child window open.
 */
#include "running_program.h"
#include "support/files.h"

#include <QDir>
#include <QMenuBar>
#include <QTest>

#include <gmock/gmock.h>

namespace orimanta::test {
namespace {

/// A line for each item, in order: its path, name, caption and shortcut.
QStringList describe(const QWidget& menu, const QString& path = {})
{
    QStringList lines;
    for (const QAction* item : menu.actions()) {
        // A submenu is named by its QMenu and a plain item by its action. The path grows with each
        // level, as in base/mDopBase/mDopBB.
        const QString name = path + (item->menu() ? item->menu()->objectName() : item->objectName());
        EXPECT_TRUE(item->isEnabled() && item->isVisible()) << qPrintable(name);
        // Trimming drops the space that an empty shortcut would leave at the end of the line.
        lines << (name + " " + item->text() + " " + item->shortcut().toString()).trimmed();
        if (item->menu())
            lines += describe(*item->menu(), name + "/");
    }
    return lines;
}

struct MainMenu : RunningProgram {
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on with a
        // program that has not started.
        ASSERT_TRUE(start());
        // A key sequence sent to the window finds an action's shortcut only while that window is
        // active.
        showActive(main());
    }

    QList<ChildWindow*> windows() { return main().findChildren<ChildWindow*>(); }
};

TEST_F(MainMenu, EveryItemIsEnabledAndHasItsCaptionAndShortcut)
{
    EXPECT_EQ(describe(*main().menuBar()), (QStringList{"base &Базы",
                                                        "base/base_prod &Продукты F2",
                                                        "base/Поставщики Постав&щики F3",
                                                        "base/Prod_Svod &Сводная ведомость продуктов",
                                                        "base/mDopBase Дополнительные базы",
                                                        "base/mDopBase/mDopBB Блюд",
                                                        "base/mDopBase/mDopProd Продуктов",
                                                        "base/mDopBase/calc_base Калькуляций",
                                                        "deistv &Действия",
                                                        "deistv/menu &Меню F5",
                                                        "deistv/mnuCalcMini Предварительная &калькуляция",
                                                        "otch &Отчеты",
                                                        "otch/menu_svod &Меню за период",
                                                        "Feat &Настройки",
                                                        "Feat/Feat_Sys &Настройки F6",
                                                        "Feat/Rename_Menu Варианты меню",
                                                        "Feat/real Точки реализации",
                                                        "mService Сервис",
                                                        "mService/mRedTemp Редактирование шаблонов",
                                                        "mService/mRedTemp/mEditCalc Калькуляционная карта",
                                                        "mService/mRedTemp/mEditMenu Меню",
                                                        "help С&правка",
                                                        "help/about &О программе"}));
}

TEST_F(MainMenu, EachItemOpensItsOneWindowAndLaterBringsItToTheFront)
{
    const std::vector<std::pair<QString, QString>> items{
        {"base_prod", "frmProdNew"},     {"Поставщики", "frmPostavshiki"},
        {"mDopBB", "fDopBB_2"},          {"mDopProd", "fDopBProd"},
        {"calc_base", "fDopCalc"},       {"menu", "frmMenu"},
        {"mnuCalcMini", "fCalcMini"},    {"menu_svod", "fSvodMenu"},
        {"Feat_Sys", "frmFeat"},         {"real", "fReal"},
        {"Rename_Menu", "frmRenameMenu"}};
    // A QPointer turns null when its window is deleted, so the second round can tell the same
    // window from a new one of the same name.
    QList<QPointer<ChildWindow>> opened;
    for (const auto& [item, window] : items) {
        choose(item);
        opened << control<ChildWindow>(main(), window);
        EXPECT_TRUE(opened.last()->isActiveChild()) << qPrintable(window);
        // One more window for each item: an item that opened a second window, or reused another
        // item's, would break the count.
        EXPECT_EQ(windows().size(), opened.size());
    }
    // The first round ends on the last window, so going through the items from the start again
    // puts a different window in front at each step.
    for (int index = 0; index < opened.size(); ++index) {
        QAction* item = control<QAction>(main(), items[index].first);
        // Items with a shortcut are called by their keys this time, which tests the keys as well
        // as the captions; the others are triggered directly.
        if (item->shortcut().isEmpty())
            item->trigger();
        else
            QTest::keySequence(&main(), item->shortcut());
        settle();
        EXPECT_TRUE(opened[index] && opened[index]->isActiveChild()) << qPrintable(item->objectName());
    }
    EXPECT_EQ(windows().size(), opened.size());
}

TEST_F(MainMenu, TheCaptionNamesTheBaseInUseWhicheverWindowIsMaximised)
{
    for (const char* item : {"real", "menu"})
        choose(item);
    for (ChildWindow* window : windows())
        window->frame()->showMaximized();
    // The switch comes while the windows are maximised, so the caption has to change under a title
    // that Qt may have extended.
    program->context().bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);

    // The loop walks a list taken before its first round, so closing a window does not disturb it.
    for (ChildWindow* window : windows()) {
        window->bringToFront();
        // Qt can add the title of a maximised child window to that of the main window, so only the
        // beginning is compared. Once the windows are closed, the whole caption must match.
        EXPECT_THAT(main().windowTitle().toStdString(),
                    testing::StartsWith("Ориманта [dop_calc\\Филиал.mdb]"));
        window->closeWindow();
    }
    EXPECT_EQ(main().windowTitle(), "Ориманта [dop_calc\\Филиал.mdb]");
}

TEST_F(MainMenu, TheOtherItemsShowTheirDocuments)
{
    choose("Prod_Svod");
    EXPECT_EQ(office.shownSheet().text("A9"), "Код продукта");

    QDir(canteen.root()).mkdir("Шаблоны");
    // These two items open the template for editing, which isTemplateItself tells from a document
    // made out of it.
    for (const auto& [item, file] : {std::pair{"mEditCalc", "calc.xlt"}, {"mEditMenu", "menucalc.xlt"}}) {
        writeFile(canteen.config.templatePath(file), {});
        choose(item);
        EXPECT_EQ(office.shown().back().templatePath, canteen.config.templatePath(file));
        EXPECT_TRUE(office.shown().back().isTemplateItself);
    }
    // None of the three items may leave a child window behind, as their results belong to the
    // office.
    EXPECT_TRUE(windows().isEmpty());
}

} // namespace
} // namespace orimanta::test
