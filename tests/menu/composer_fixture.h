#pragma once

#include "canteen/canteen.h"
#include "menu/composer_window.h"
#include "settings/options.h"
#include "sheet_support/memory_office.h"
#include "support/widgets.h"
#include "widgets/window_host.h"

namespace orimanta::test {

/// The real composer in a main-window area, over bases with three variants and these recipes:
///
///     Первые: Борщ  250/10  свёкла 100/80 at 40, мясо 50/40 at 500   29,00
///             Уха   200     рыба 100/70 at 300                       30,00
///     Вторые: Рагу  100     мясо 100/80, свёкла 50/40                52,00
class ComposerTest : public testing::Test {
protected:
    ComposerTest();

    /// Opens the window, anew when it was closed.
    void open();
    /// Closes the window and opens it again as the next start of the program would.
    void restart();

    void pickDish(const QString& collection, const QString& dish);
    void addDish(const QString& collection, const QString& dish, const QString& variant = "Обед");
    /// Борщ, Рагу and Уха for "Обед", and Рагу for "Ужин".
    void addFourDishes();
    void selectInMenu(const QString& text) { clickItem(tree(), text); }
    /// Saves, expecting a word about each empty variant and nothing else.
    void save();
    void load(const QString& date);

    /// The texts of a variant's dish nodes, in the order of the menu.
    QStringList shownDishes(int variant = 1) const;
    QString selectedText() const;
    double number(const QString& sql) const;

    KeyedTree* tree() const { return control<KeyedTree>(*window, "trvMenu"); }
    KeyedTree* recipes() const { return control<KeyedTree>(*window, "trvBl"); }
    QComboBox* points() const { return control<QComboBox>(*window, "cboReal"); }
    QComboBox* dates() const { return control<QComboBox>(*window, "cboMenu"); }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(*window, name); }
    QTreeWidget* showPortions() const;

    Canteen canteen;
    ScriptedPrompts& prompts = canteen.prompts;
    const int beet = canteen.addProduct("Свёкла", 40, {.protein = 10, .sugars = 20});
    const int meat = canteen.addProduct("Мясо", 500, {.protein = 20, .fat = 10});
    const int fish = canteen.addProduct("Рыба", 300);

    ComposedMenu menu;
    MemoryOffice office;
    ReportContext reports{canteen.context, office};
    QMdiArea area;
    WindowHost host{canteen.context, area};
    frmMenu* window = nullptr;
};

} // namespace orimanta::test
