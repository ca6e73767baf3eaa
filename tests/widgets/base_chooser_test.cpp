/*
 * Exercises switching the costing base, through the list dialog and through a popup menu, using
 * copies of db101.mdb placed in the additional folder. The fixture makes the copies and reads back
 * the setting that holds the choice. The tests work the widgets by key and mouse, then compare
 * that setting with the expected relative path. A message is announced to the prompts before the
 * action that raises it.
 */
#include "widgets/base_chooser.h"
#include "widgets/sample_window.h"

#include <QFile>
#include <QListWidget>

namespace orimanta::test {
namespace {

class BaseSwitch : public WindowTest {
protected:
    void addCostingBase(const QString& file)
    {
        // QFile::copy refuses to overwrite, so a name that already exists fails here. ASSERT
        // leaves only this helper; the calling test runs on.
        ASSERT_TRUE(QFile::copy(canteen.config.basePath("db101.mdb"), additional(file)));
    }

    QString additional(const QString& file) const { return canteen.config.basePath("dop_calc\\" + file); }
    QString storedBase() const { return canteen.settings.text("Losses", "dbWS"); }
};

TEST_F(BaseSwitch, TheListStartsWithTheStandardBaseAndSelectsTheCurrentByItsWholeName)
{
    for (const char* file : {"!.mdb", "fish.mdb", "h.mdb"})
        addCostingBase(file);
    canteen.bases.switchTo(BaseKind::costing, "fish.mdb");

    BaseChooser chooser(canteen.context, BaseKind::costing);
    showActive(chooser);
    auto* list = control<QListWidget>(chooser, "lBases");
    EXPECT_EQ(itemTexts(list), (QStringList{"(стандартная)", "!.mdb", "fish.mdb", "h.mdb", "Филиал.mdb"}));
    EXPECT_EQ(list->currentItem()->text(), "fish.mdb");

    canteen.prompts.expectMessage("Установлено подключение к базе: dop_calc\\h.mdb");
    // The selection stands on fish.mdb, so one step down reaches h.mdb.
    press(list, Qt::Key_Down);
    press(list, Qt::Key_Return);
    EXPECT_EQ(storedBase(), "dop_calc\\h.mdb");
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(BaseSwitch, ABaseThatCannotBeOpenedIsReportedAndAnotherCanBeChosen)
{
    QFile broken(additional("broken.mdb"));
    ASSERT_TRUE(broken.open(QFile::WriteOnly));
    broken.write("not a base at all");
    broken.close();
    BaseChooser chooser(canteen.context, BaseKind::costing);
    showActive(chooser);
    auto* list = control<QListWidget>(chooser, "lBases");

    canteen.prompts.expectMessage("fDopCalc");
    doubleClickItem(list, "broken.mdb");
    // A failed opening leaves the setting as it was, here empty, and keeps the dialog open for a
    // second choice.
    EXPECT_EQ(storedBase(), "");
    ASSERT_TRUE(chooser.isVisible());

    canteen.prompts.expectMessage("Установлено подключение к базе: db101.mdb");
    clickItem(list, "(стандартная)");
    click(chooser, "cInst");
}

TEST_F(BaseSwitch, ThePopupIsBuiltAfreshAndTicksTheBaseInUse)
{
    auto* button = window.make<QWidget>("cBaseCalc");
    attachBasePopup(window, button, "cPCalcs", BaseKind::costing);
    showActive(window);
    EXPECT_TRUE(menuItem(openPopup(button), {"(Стандартная)"})->isChecked());

    // Added after the popup was attached and opened once, so it is listed only if the entries are
    // rebuilt at each opening. Qt menus read a single & as a shortcut mark, hence this name.
    addCostingBase("a&b.mdb");
    pickFromPopup(button, {"a&b.mdb"});
    EXPECT_EQ(storedBase(), "dop_calc\\a&b.mdb");
    const QMenu* popup = openPopup(button);
    EXPECT_TRUE(menuItem(popup, {"a&b.mdb"})->isChecked());
    EXPECT_FALSE(menuItem(popup, {"(Стандартная)"})->isChecked());

    pickFromPopup(button, {"(Стандартная)"});
    EXPECT_EQ(storedBase(), "");
}

} // namespace
} // namespace orimanta::test
