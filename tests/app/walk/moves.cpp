/*
 * Builds the list of moves from which a walk can be put together. A move joins a name and a number
 * with a place, a gesture and, where one is given, a value from the witness namespace. Gestures
 * are functions of Hands: small makers such as clicking() and picking() return them, and either(),
 * onLine() and onNode() combine them into longer ones. Nothing touches a window while the list is
 * built; controls are looked up and dice thrown when a gesture runs. allMoves() joins the parts.
 */
#include "moves.h"

#include "support/widgets.h"
#include "witnesses.h"

namespace orimanta::test {
namespace {

using namespace witness;
using Moves = std::vector<Move>;
using Gesture = std::function<void(Hands&)>;

const Place composer{"frmMenu", "menu"};
const Place card{"frmProdNew", "base_prod"};
const Place suppliers{"frmPostavshiki", "Поставщики"};
const Place points{"fReal", "real"};
const Place variants{"frmRenameMenu", "Rename_Menu"};
const Place settings{"frmFeat", "Feat_Sys"};
const Place costing{"fCalcMini", "mnuCalcMini"};
const Place summary{"fSvodMenu", "menu_svod"};
const Place costingBases{"fDopCalc", "calc_base"};
const Place productBases{"fDopBProd", "mDopProd"};
const Place dishBases{"fDopBB_2", "mDopBB"};

/// The same in both trees of the composer.
enum Depth { root, group, dish, product };

// The name is captured by value, because the gesture outlives the call that made it. The other
// makers depend on this too.
Gesture clicking(const QString& button)
{
    return [=](Hands& hands) { hands.click(button); };
}

// Without a path, Hands::pick() takes any enabled item of the popup.
Gesture picking(const QString& control, const QStringList& path = {})
{
    return [=](Hands& hands) { hands.pick(control, path); };
}

Gesture pressing(const QString& control, Qt::Key key)
{
    return [=](Hands& hands) { hands.press(control, key); };
}

Gesture editing(const QString& grid)
{
    return [=](Hands& hands) { hands.editCell(grid); };
}

Gesture doubleClicking(const QString& list)
{
    return [=](Hands& hands) { hands.doubleClickItem(list); };
}

// Looks in the main window rather than in the window of the hands, so it works from any place.
Gesture choosing(const QString& menuItem)
{
    return [=](Hands& hands) { control<QAction>(hands.stage.main(), menuItem)->trigger(); };
}

Gesture either(Gesture one, Gesture other)
{
    // Throws the dice at every run, so one entry of the list can go both ways. Nesting shifts the
    // odds: either(a, either(a, b)) runs a in 75 of 100 cases and b in 25.
    return [=](Hands& hands) { (hands.dice.chance(50) ? one : other)(hands); };
}

// The click selects the line on which the gesture then works. If the list is empty or disabled,
// the click is left out but the gesture still runs.
Gesture onLine(const QString& list, Gesture gesture)
{
    return [=](Hands& hands) {
        hands.clickItem(list);
        gesture(hands);
    };
}

/// Now and then on a node of the wrong kind, or on whatever is selected.
Gesture onNode(Depth depth, Gesture gesture)
{
    // The tab comes first, since a tree on a hidden page would not count as usable. Then 10 of 100
    // runs keep the selection, about 76 click the wanted depth, and the rest draw one of the four
    // depths, which may be the wanted one again.
    return [=](Hands& hands) {
        hands.showTab("tsMenu", 0);
        if (hands.dice.chance(90))
            hands.clickItem("trvMenu", hands.dice.chance(85) ? depth : hands.dice.below(product + 1));
        gesture(hands);
    };
}

Gesture adding(Depth depth)
{
    // The loop starts at the group level, except for a whole base: adding(root) clicks level 0
    // only, adding(dish) levels 1 and 2, adding(product) levels 1, 2 and 3. Each click takes any
    // node loaded at its level, not necessarily a child of the one before, so the last click
    // decides what is added.
    return onNode(root, [=](Hands& hands) {
        // A node's children are read when it is selected.
        for (int level = std::min(depth, group); level <= depth; ++level)
            hands.clickItem("trvBl", level);
        // An empty text is entered in 75 of 100 cases, which clears what an earlier move left in
        // the box. The markup box below is not cleared and may keep its old text.
        hands.type("txtOut", hands.dice.chance(25) ? hands.dice.text() : QString());
        if (hands.dice.chance(30))
            hands.type("tMarg", hands.dice.text());
        either(clicking("cmdAdd"), pressing("tMarg", Qt::Key_Return))(hands);
    });
}

// The popup item and the key are two ways to the same command, so the caption and the key must
// belong together.
Gesture correcting(Depth depth, const QString& item, Qt::Key key)
{
    return onNode(depth, either(picking("trvMenu", {item}), pressing("trvMenu", key)));
}

Gesture onPortions(Gesture gesture)
{
    // Counterpart of onNode() for the second tab: its list can be used only while that tab is
    // shown.
    return [=](Hands& hands) {
        hands.showTab("tsMenu", 1);
        gesture(hands);
    };
}

void changeDate(Hands& hands)
{
    hands.press("dtpDate", hands.dice.chance(50) ? Qt::Key_Up : Qt::Key_Down);
}

void loadMenu(Hands& hands)
{
    // If the list has no entries this step is left out, and the button is still clicked if it can
    // be.
    hands.chooseEntry("cboMenu");
    hands.click("cmdReadMenu");
}

Moves composing()
{
    const Gesture remove = either(clicking("cmdDel"), pressing("trvMenu", Qt::Key_Delete));
    // "add a dish" adds a whole dish in 75 of 100 runs and a single product in 25. "change the
    // point" is the one entry here that names no witness.
    return {
        {"add a dish", 14, composer, either(adding(dish), either(adding(dish), adding(product))), dishes},
        {"add a collection", 4, composer, adding(group), dishes},
        {"add a dish base", 1, composer, adding(root), dishes},
        {"remove a dish", 4, composer, onNode(dish, remove), dishes},
        {"remove a group", 2, composer, onNode(group, clicking("cmdDel")), dishes},
        {"move a dish", 5, composer, onNode(dish, either(clicking("cUp"), clicking("cDown"))), dishes},
        {"change a yield", 5, composer, correcting(dish, "Изменение выхода", Qt::Key_Space), dishes},
        {"correct a dish price", 4, composer, correcting(dish, "Корректировка цены", Qt::Key_Return), dishes},
        {"correct a product price", 4, composer,
         correcting(product, "Исправление цены продукта", Qt::Key_Return), dishes},
        {"set portions", 4, composer, onPortions(doubleClicking("lProds")), dishes},
        {"write off", 2, composer, onPortions(picking("lProds")), costingBaseWrites},
        {"change the date", 2, composer, changeDate, menuDate},
        {"change the point", 2, composer, [](Hands& hands) { hands.chooseEntry("cboReal"); }},
        {"save", 4, composer, onNode(root, picking("trvMenu", {"Сохранить"})), savedMenus},
        {"load", 4, composer, loadMenu, dishes},
        {"clear", 2, composer, onNode(root, picking("trvMenu", {"Очистить"})), dishes},
    };
}

// The point of sale and the yield are set before the double click, so that they are in place when
// a dish is chosen.
void costDish(Hands& hands)
{
    if (hands.dice.chance(30))
        hands.chooseEntry("cboReal");
    hands.type("tOut", hands.dice.chance(50) ? hands.dice.text() : QString());
    // A click on a base comes before the double click one level below it, which finds only nodes
    // that are already loaded. With none there, it is left out.
    hands.clickItem("tvBases");
    hands.doubleClickItem("tvBases", 1);
}

void summarise(Hands& hands)
{
    hands.chooseEntry("cReal");
    // One to three clicks with Ctrl, each on a freshly drawn line. In a list that allows several
    // selected lines, a second click on the same one deselects it, so the form may also be asked
    // for with nothing selected.
    for (int left = 1 + hands.dice.below(3); left > 0; --left)
        hands.clickItem("lvDates", 0, Qt::ControlModifier);
    hands.click("cForm");
}

Moves printing()
{
    // An empty place stands for moves that start from the main menu and need no particular window.
    Moves moves{
        {"preliminary costing", 3, costing, costDish, preliminaryCosting},
        {"summary of menus", 3, summary, summarise, documents},
        {"price statement", 1, {}, choosing("Prod_Svod"), documents},
        {"edit a template", 1, {}, either(choosing("mEditCalc"), choosing("mEditMenu")), documents},
    };
    // Each path gives a move of its own, named after its captions, such as "Экспорт меню > Excel".
    // The captions must match the popup's, from the outer menu to the inner one.
    for (const QStringList& path : QList<QStringList>{{"Экспорт меню", "Excel"},
                                                      {"Экспорт меню", "в один бланк"},
                                                      {"Экспорт выбранного меню", "Excel"},
                                                      {"Экспорт калькуляции", "Excel"},
                                                      {"Экспорт всей калькуляции", "Excel"},
                                                      {"Экспорт всей калькуляции", "в Excel (одна книга)"},
                                                      {"Экспорт всей калькуляции", "в папку"},
                                                      {"Расчет продуктов"},
                                                      {"Расчет продуктов выбранного меню"}})
        moves.push_back({path.join(" > "), 1, composer, onNode(dish, picking("trvMenu", path)), documents});
    return moves;
}

Gesture typing(const QString& box)
{
    // Tab leaves the box and so ends the entry. In the other 40 of 100 cases the focus stays, and
    // the next move meets unfinished input.
    return [=](Hands& hands) {
        hands.type(box, hands.dice.text());
        if (hands.dice.chance(60))
            hands.press(box, Qt::Key_Tab);
    };
}

void addMarkup(Hands& hands)
{
    hands.pick("sgrNac", {"Добавить"});
    hands.press("sgrNac", Qt::Key_Return);
    // The list of points does not have to appear, so it is searched for without demanding it. If
    // it is shown, Down and Return pick an entry; otherwise the Return above was the last step.
    if (auto* point = hands.window.findChild<QWidget*>("cboEdit"); point && point->isVisible()) {
        press(point, Qt::Key_Down);
        press(point, Qt::Key_Return);
    }
}

Moves keepingProducts()
{
    // picking("") opens the popup of the card itself and may run any of its commands, so no
    // witness is named for it. picking("sgrMeh") gives no caption either, which lets one entry
    // cover both adding and deleting a loss.
    return {
        {"show a product", 3, card, [](Hands& hands) { hands.clickItem("lProds"); }},
        {"use the card's popup", 2, card, picking("")},
        {"add a product", 1, card, either(clicking("cmdAdd"), pressing("lProds", Qt::Key_Insert)),
         productBaseWrites},
        {"delete a product", 1, card, onLine("lProds", clicking("cmdDel")), productBaseWrites},
        {"rename a product", 2, card, either(typing("txtFN"), typing("txtSN")), productBaseWrites},
        {"edit a price", 3, card, editing("sgrPrice"), costingBaseWrites},
        {"add a markup", 3, card, addMarkup, costingBaseWrites},
        {"delete a markup", 2, card,
         onLine("sgrNac", either(picking("sgrNac", {"Удалить"}), pressing("sgrNac", Qt::Key_Delete))),
         costingBaseWrites},
        {"edit a markup", 3, card, editing("sgrNac"), costingBaseWrites},
        {"add or delete a loss", 2, card, onLine("sgrMeh", picking("sgrMeh")), productBaseWrites},
        {"edit a loss", 2, card, editing("sgrMeh"), productBaseWrites},
        {"make a product seasonal", 1, card, clicking("chkSez"), productBaseWrites},
    };
}

Moves keepingLists()
{
    // Deleting and setting a markup go through onLine(), because they work on the selected line.
    // &Hands::typeIntoAny fits as a gesture because std::function calls a member pointer on its
    // first argument.
    return {
        {"add a point", 2, points, clicking("cAdd"), costingBaseWrites},
        {"rename a point", 1, points, doubleClicking("lReal"), costingBaseWrites},
        {"set a point's markup", 1, points, onLine("lReal", typing("tNac")), costingBaseWrites},
        {"delete a point", 1, points, onLine("lReal", clicking("cDel")), costingBaseWrites},
        {"add or delete a supplier", 1, suppliers, onLine("sgrPostav", picking("sgrPostav")),
         costingBaseWrites},
        {"add a variant", 2, variants, clicking("cAdd"), variantNames},
        {"rename a variant", 1, variants, doubleClicking("lMenu"), variantNames},
        {"delete a variant", 1, variants, onLine("lMenu", clicking("cDel")), variantNames},
        {"switch an option", 5, settings, [](Hands& hands) { hands.clickAny("QCheckBox"); }, options},
        {"switch VAT", 1, settings, clicking("cNDS"), options},
        {"type a percentage", 2, settings, either(typing("GlobalNac"), typing("dNDS")), options},
        {"type an option", 1, settings, &Hands::typeIntoAny, options},
    };
}

/// The dish base has its list alone: the composer shows all dish bases at once.
Moves switchingBases()
{
    // One gesture serves three windows, so the list and the button must keep the same names,
    // lBases and cInst, in each of them.
    const Gesture install = either(doubleClicking("lBases"), onLine("lBases", clicking("cInst")));
    return {
        {"costing base by its list", 1, costingBases, install, basesInUse},
        {"costing base by popup", 1, composer, picking("cBaseCalc"), basesInUse},
        {"ask for the costing bases", 1, composer, clicking("cBaseCalc"), openWindows},
        {"product base by its list", 1, productBases, install, basesInUse},
        {"product base by popup", 1, card, picking("lProds"), basesInUse},
        {"dish base by its list", 1, dishBases, install, basesInUse},
    };
}

void reshape(Hands& hands)
{
    // Draws from all the child windows, whichever window the hands hold. None may be open, and
    // then the result is null.
    ChildWindow* window = hands.dice.oneOf(hands.stage.windows());
    if (!window || !window->isVisible())
        return;
    QWidget* frame = window->frame();
    // Of 100 runs on a frame that can be maximised, 60 maximise or minimise it in equal shares.
    // The remaining 40 restore it if it is in one of these states and otherwise move it to a point
    // from 0 to 99 on each axis. Frames without the maximise button never throw the first dice.
    if (frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) && hands.dice.chance(60))
        frame->setWindowState(hands.dice.chance(50) ? Qt::WindowMaximized : Qt::WindowMinimized);
    else if (frame->windowState().testAnyFlags(Qt::WindowMaximized | Qt::WindowMinimized))
        frame->showNormal();
    else
        frame->move(hands.dice.below(100), hands.dice.below(100));
}

void lookAtAboutBox(Hands& hands)
{
    // Does one half per run: a box that is there gets its OK button clicked, otherwise the menu
    // command is chosen. The box thus stays open for the moves in between.
    if (auto* about = hands.window.findChild<QWidget*>("frmAbout2"))
        click(*about, "cmdOK");
    else
        choosing("about")(hands);
}

void fumble(Hands& hands)
{
    // "QWidget" matches every control, so in half of the runs the keys follow a click at any
    // usable place. Otherwise they go to wherever the focus was left.
    if (hands.dice.chance(50))
        hands.clickAny("QWidget");
    hands.pressAnyKeys();
}

Moves handlingWindows()
{
    // The composer and the card get a second fumbling entry from the loop below, with the number 1
    // beside the 3 given here.
    Moves moves{{"move, maximise or minimise", 3, {}, reshape},
                {"about box", 1, {}, lookAtAboutBox},
                {"any keys", 5, {}, &Hands::pressAnyKeys},
                {"fumble in frmMenu", 3, composer, fumble},
                {"fumble in frmProdNew", 3, card, fumble}};
    // Hands knows its window only as a QWidget, so the frame around it is reached as the parent.
    // Closing the frame is what a user does.
    const auto close = [](Hands& hands) { hands.window.parentWidget()->close(); };
    for (const Place& place : {composer, card, suppliers, points, variants, settings, costing, summary,
                               costingBases, productBases, dishBases}) {
        moves.push_back({"close " + place.window, 1, place, close, openWindows});
        moves.push_back({"fumble in " + place.window, 1, place, fumble});
    }
    return moves;
}

} // namespace

std::vector<Move> allMoves()
{
    // Each builder returns a fresh vector, so its moves can be moved out instead of copied. A new
    // builder has to be named in the list below, or its moves will not be part of the walk.
    Moves moves;
    for (const auto part :
         {composing, printing, keepingProducts, keepingLists, switchingBases, handlingWindows})
        std::ranges::move(part(), std::back_inserter(moves));
    return moves;
}

} // namespace orimanta::test
