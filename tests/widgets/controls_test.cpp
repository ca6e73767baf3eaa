/*
 * Tests the smaller controls: the text box that filters typing, the combo of sales points, the
 * popup menu and the tree. Most work in a shown window with simulated keys and clicks, and compare
 * the visible result. The tree test stands alone and watches its scroll bar for changes while the
 * height varies.
 */
#include "widgets/keyed_tree.h"
#include "widgets/point_combo.h"
#include "widgets/popup.h"
#include "widgets/sample_window.h"
#include "widgets/text_box.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace orimanta::test {
namespace {

using Controls = WindowTest;

TEST_F(Controls, ATextBoxTakesOnlyItsCharactersAndIsTypedOverOnFocus)
{
    showActive(window);
    // The same keys go to each kind of box. For a number the minus, slashes and letter are dropped
    // and the full stop becomes a comma, so "-1,5/2\3.я" leaves "1,523,".
    for (const auto& [typing, expected] : {std::pair{Typing::text, "-1,5/2\\3.я"},
                                           {Typing::number, "1,523,"},
                                           {Typing::signedNumber, "-1,523,"},
                                           {Typing::yield, "1,5/2\\3,"},
                                           {Typing::uncheckedNumber, "-1,5/2\\3,я"}}) {
        auto* box = window.make<TextBox>("box", typing);
        // The old text must vanish: typing replaces it, as the box selects its contents on focus.
        box->setText("999");
        box->show();
        type(box, "-1,5/2\\3.я");
        EXPECT_EQ(box->text(), expected);
    }
}

TEST_F(Controls, APointEntryStandsForItsPointAfterOthersAreDeleted)
{
    const int cafe = canteen.addPoint("Кафе");
    const auto remove = [&](int id) {
        canteen.context.costingBase().execute("DELETE FROM dt103 WHERE ID = ?", {id});
    };
    auto* points = window.make<PointCombo>("cboReal", canteen.context);
    int changes = 0;
    QObject::connect(points, &PointCombo::pointChanged, [&] { ++changes; });
    points->Fill_Real_List();
    points->Fill_Real_List();
    // A second filling announces the point again although it has not changed.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(points->shownId(), Canteen::diningRoom);

    // The record goes without the combo being refilled, so its entries no longer match the rows by
    // position. The lost point must give nothing, and Кафе must still give its own id.
    remove(Canteen::diningRoom);
    canteen.prompts.expectMessage("точка реализации отсутствует в списке");
    EXPECT_EQ(points->Get_Real_ID(), std::nullopt);
    points->setCurrentText("Кафе");
    EXPECT_EQ(points->Get_Real_ID(), cafe);
}

TEST_F(Controls, APopupIsPreparedBeforeEachShowingAndGuardsItsCommands)
{
    auto* list = window.make<QListWidget>("lProds");
    auto* popup = new Popup(window, "cPMenu");
    popup->add({.caption = "&Удалить", .key = "del"});
    popup->add({.caption = "&Excel", .run = [] { throw sampleError(); }},
               popup->addSubmenu({.caption = "&Экспорт"}));
    // Runs before each showing: it sets the state of the entries, and returning false keeps the
    // popup closed, as with the empty list below.
    popup->attachTo(list, [&] {
        popup->item("del")->setEnabled(list->currentItem());
        return list->count() > 0;
    });
    showActive(window);

    EXPECT_EQ(openPopup(list), nullptr);
    list->addItem("Борщ");
    // Adding an entry makes none current, so there is nothing to delete yet.
    EXPECT_FALSE(menuItem(openPopup(list), {"Удалить"})->isEnabled());
    canteen.prompts.expectMessage("База занята\nfSample\ncPMenu_Click");
    pickFromPopup(list, {"Экспорт", "Excel"});
}

TEST_F(Controls, AWindowsPopupOpensOnlyOverItsFreeArea)
{
    window.make<QListWidget>("lProds")->setGeometry(0, 0, 100, 100);
    auto* popup = new Popup(window, "cPMe");
    popup->add({.caption = "&Список"});
    popup->attachTo(&window);
    showActive(window);

    // Sent to the native window, so that Qt itself finds the widget under the point: (50, 50) hits
    // the list, (200, 200) the free area.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, {50, 50});
    EXPECT_FALSE(popup->isVisible());
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, {200, 200});
    EXPECT_TRUE(popup->isVisible());
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, {200, 200});
}

TEST(LongLastLine, DoesNotKeepTheScrollBarOfATreeComingAndGoing)
{
    KeyedTree tree;
    for (int line = 0; line < 20; ++line)
        tree.add(nullptr, QString::number(line), QString(line == 8 ? 200 : 5, u'ж'));
    tree.show();
    int changes = 0;
    QObject::connect(tree.horizontalScrollBar(), &QScrollBar::rangeChanged, &tree, [&] { ++changes; });

    const int lineHeight = tree.visualItemRect(tree.topLevelItem(0)).height();
    for (int height = 7 * lineHeight; height < 10 * lineHeight; height += 4) {
        tree.resize(200, height);
        // Lets the layout come to rest first; only changes in the round after these count.
        for (int round = 0; round < 5; ++round)
            settle();
        changes = 0;
        settle();
        ASSERT_EQ(changes, 0) << "at the height " << height;
    }
}

} // namespace
} // namespace orimanta::test
