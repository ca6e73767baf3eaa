/*
 * Checks how the menu window behaves as a window: the path of the Tab key, an access key shared
 * with the main menu, and the place and state it reopens in. The tests send real key events and
 * read the focus or the frame's geometry afterwards, so the window must be open and the focus set
 * before each key.
 */
#include "composer_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace orimanta::test {
namespace {

using Window = ComposerTest;

TEST_F(Window, TabReachesEveryControlInReadingOrder)
{
    open();
    control(*window, "dtpDate")->setFocus();
    QStringList visited;
    // The limit of 20 steps ends the loop if the chain never reaches cDown. Tab is pressed once
    // more after cDown is recorded, which is why the focus must be back on the date at the end.
    for (int step = 0; step < 20 && !visited.contains("cDown"); ++step) {
        QWidget* focused = QApplication::focusWidget();
        // A tab bar takes the focus for its tab widget, so the parent's name is recorded instead.
        visited << (qobject_cast<QTabBar*>(focused) ? focused->parent() : focused)->objectName();
        press(focused, Qt::Key_Tab);
    }
    visited.removeDuplicates();
    EXPECT_EQ(
        visited.join(' '),
        "dtpDate cboReal cmdReadMenu cboMenu cBaseCalc trvBl txtOut tMarg cmdAdd cmdDel tsMenu trvMenu cUp cDown");
    EXPECT_TRUE(control(*window, "dtpDate")->hasFocus());
}

// Qt passes an ambiguous shortcut from one claimant to the next on repeated presses, so a single
// round could succeed by luck; the second round rules that out.
TEST_F(Window, AccessKeySharedWithTheMainMenuGoesToTheWindowEveryTime)
{
    auto* bar = new QMenuBar(&area);
    QMenu* bases = bar->addMenu("&Базы");
    bases->addAction("Продукты");
    bar->show();
    host.preferLabelsOver(bar);
    open();
    for (int round = 0; round < 2; ++round) {
        tree()->setFocus();
        QTest::sendKeyEvent(QTest::Click, tree(), static_cast<Qt::Key>(u'Б'), "б", Qt::AltModifier);
        EXPECT_TRUE(recipes()->hasFocus());
        EXPECT_FALSE(bases->isVisible());
    }
}

TEST_F(Window, OpensWhereItWasLeftAndMaximisedWhenLeftMinimised)
{
    canteen.settings.update("Меню",
                            {{"Width", "13500"}, {"Height", "7500"}, {"Left", "300"}, {"Top", "150"}});
    open();
    // The stored figures are fifteen times the pixels: 13500 / 15 = 900 wide and 300 / 15 = 20
    // from the left.
    EXPECT_EQ(window->frame()->geometry(), QRect(20, 10, 900, 500));

    window->frame()->showMinimized();
    restart();
    EXPECT_TRUE(window->frame()->isMaximized());
}

} // namespace
} // namespace orimanta::test
