/*
 * Builds the bases, the main-window area and the user actions that the composer tests share.
 * Product ids come from member initialisers, which run before the constructor body, so the recipes
 * there can refer to them. open() must come before the helpers that reach for controls, because
 * they dereference window, which starts out null.
 */
#include "composer_fixture.h"

#include "menu/core/node_keys.h"

namespace orimanta::test {

ComposerTest::ComposerTest()
{
    canteen.settings.update("Calc", {{"Menu1", "Обед"}, {"Menu2", "Ужин"}, {"Menu3", "Банкет [VIP]"}});
    canteen.addCollection(
        "Первые", {{"Борщ", "250/10", {{beet, 100, 80}, {meat, 50, 40}}}, {"Уха", "200", {{fish, 100, 70}}}});
    canteen.addCollection("Вторые", {{"Рагу", "100", {{meat, 100, 80}, {beet, 50, 40}}}});
    canteen.restart();
    area.resize(1366, 700);
    showActive(area);
}

void ComposerTest::open()
{
    window = host.show<frmMenu>(menu, reports);
    if (!window)
        throw std::logic_error("the composer did not open");
    settle();
}

void ComposerTest::restart()
{
    window->closeWindow();
    settle();
    canteen.restart();
    open();
}

void ComposerTest::pickDish(const QString& collection, const QString& dish)
{
    clickItem(recipes(), collection);
    for (int row = 0; const QString& text : itemTexts(recipes(), 0, recipes()->currentIndex())) {
        // The spaces and the bracket mark the end of the name, so a dish whose longer name merely
        // begins the same way is not taken.
        if (text.startsWith(dish + "     ["))
            return clickItem(recipes(), recipes()->model()->index(row, 0, recipes()->currentIndex()));
        ++row;
    }
    throw std::logic_error("no dish " + dish.toStdString());
}

void ComposerTest::addDish(const QString& collection, const QString& dish, const QString& variant)
{
    selectInMenu(variant);
    pickDish(collection, dish);
    click(*window, "cmdAdd");
}

void ComposerTest::addFourDishes()
{
    addDish("Первые", "Борщ");
    addDish("Вторые", "Рагу");
    addDish("Вторые", "Рагу", "Ужин");
    addDish("Первые", "Уха");
}

void ComposerTest::save()
{
    // With Обед and Ужин filled, only Банкет [VIP] gets a message here. The messages have to be
    // scripted before the popup raises them.
    for (int variant = 1; variant <= menu.variantCount(); ++variant) {
        if (menu.dishes(variant).empty())
            prompts.expectMessage("В меню: " + menu.variantName(variant) + "\nнет рецептур");
    }
    pickFromPopup(tree(), {"Сохранить"});
}

void ComposerTest::load(const QString& date)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(dates()->findText(date), 0);
    dates()->setCurrentIndex(dates()->findText(date));
    press(dates(), Qt::Key_Return);
}

QStringList ComposerTest::shownDishes(int variant) const
{
    QStringList texts;
    for (const TreeNode* node : tree()->nodes()) {
        // A dish key carries its variant first, as blu00010004 does for variant 1, so the prefix
        // leaves out other variants and other kinds of node.
        if (KeyedTree::keyOf(node).startsWith(nodeKey::make(nodeKey::dish, {variant})))
            texts << node->text(0);
    }
    return texts;
}

QString ComposerTest::selectedText() const
{
    return tree()->selected() ? tree()->selected()->text(0) : QString();
}

double ComposerTest::number(const QString& sql) const
{
    const db::RecordSet rows = canteen.context.costingBase().Open_Query(sql);
    return rows.Get_Field(rows.fieldNames().first()).number();
}

QTreeWidget* ComposerTest::showPortions() const
{
    auto* tabs = control<QTabWidget>(*window, "tsMenu");
    // Starting from the first tab, one Right lands on the next one whichever tab was open before.
    tabs->setCurrentIndex(0);
    press(tabs->tabBar(), Qt::Key_Right);
    return control<QTreeWidget>(*window, "lProds");
}

} // namespace orimanta::test
