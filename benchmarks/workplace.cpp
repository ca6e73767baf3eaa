/*
 * Runs the whole program without a user and times what its controls do. Workplace starts the
 * program with prompts that answer themselves, and perform carries out an action, lets the events
 * run dry and checks which boxes appeared. MenuComposer and ProductCard open their windows through
 * the main menu, find controls by object name and pass clicks and selections to perform. Where a
 * command could quietly do nothing, they compare the state before or after it and throw.
 */
#include "workplace.h"

#include "menu/composer_window.h"
#include "products/card/product_list.h"
#include "reports/card/card_commands.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace orimanta::bench {

namespace {

// Deferred deletions are sent explicitly, because processEvents leaves them waiting when no event
// loop is running. Either step can post new events, so the round repeats until processEvents finds
// nothing to do.
void settle()
{
    do
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents));
}

/// A dish's name is followed by its yield.
TreeNode* childNamed(const TreeNode* parent, const QString& name)
{
    for (int index = 0; index < parent->childCount(); ++index) {
        // The text before the five spaces and the bracket is compared: "Soup     [250]" matches
        // "Soup". A text without a yield is compared whole, and the first match wins.
        if (parent->child(index)->text(0).section("     [", 0, 0) == name)
            return parent->child(index);
    }
    throw std::runtime_error("the dish base has no " + name.toStdString());
}

// The caption must match exactly, with the & that marks its shortcut letter.
QAction* actionCaptioned(const QMenu& popup, const QString& caption)
{
    for (QAction* action : popup.actions()) {
        if (action->text() == caption)
            return action;
    }
    throw std::runtime_error("the popup has no " + caption.toStdString());
}

} // namespace

void UnattendedPrompts::message(const QString& text, Icon, const QString&)
{
    shown << text;
}

bool UnattendedPrompts::question(const QString& text, Icon, const QString&)
{
    shown << text;
    return true;
}

std::optional<QString> UnattendedPrompts::input(const QString& text, const QString&, const QString& initial,
                                                Answer)
{
    shown << text;
    return initial;
}

Workplace::Workplace(const QString& folder, sheet::Office& office)
    : office_(office), program_({.settingsFile = settingsFile(folder),
                                 .programFolder = folder,
                                 .prompts = prompts_,
                                 .clock = clock_,
                                 .office = office})
{
    // Any box during start-up, such as the question about a second running copy, makes the
    // constructor throw.
    perform([this] { program_.Main(); });
}

Milliseconds Workplace::perform(const std::function<void()>& action, const QString& expectedBox)
{
    // Events left over from earlier steps are handled before the clock starts; the settle inside
    // the timed part counts the action's own repainting.
    settle();
    const Milliseconds time = timed([&] {
        action();
        settle();
    });
    // The list is emptied before the check, so that a box that fails this action is not blamed on
    // the next one.
    const QStringList boxes = std::exchange(prompts_.shown, {});
    // Without an expected box there must be none; otherwise exactly one, containing that text. An
    // expected box that stays away fails as well.
    require(expectedBox.isEmpty() ? boxes.isEmpty() : boxes.size() == 1 && boxes[0].contains(expectedBox),
            "the program said: " + boxes.join(" | "));
    return time;
}

Milliseconds Workplace::choose(const QString& item)
{
    auto& action = control<QAction>(item);
    // A disabled item ignores trigger() and would pass for a very fast command.
    require(action.isEnabled(), item + " is disabled");
    return perform([&] { action.trigger(); });
}

MenuComposer::MenuComposer(Workplace& place) : place_(place)
{
    place_.choose("menu");
}

int MenuComposer::savedDays() const
{
    return place_.control<QComboBox>("cboMenu").count();
}

void MenuComposer::pick(const QString& collection, const QString& dish) const
{
    auto& tree = place_.control<KeyedTree>("trvBl");
    place_.perform([&] {
        // The collection is selected first, because the dish is then sought among the children of
        // the selected item.
        tree.select(childNamed(tree.topLevelItem(0), collection));
        if (!dish.isEmpty())
            tree.select(childNamed(tree.selected(), dish));
    });
}

Milliseconds MenuComposer::addPicked() const
{
    auto& button = place_.control<QPushButton>("cmdAdd");
    const int before = dishes().Count();
    const Milliseconds time = place_.perform([&] { button.click(); });
    // A picked collection may bring in several dishes, so any growth will do.
    require(dishes().Count() > before, "no dish was added");
    return time;
}

void MenuComposer::clear() const
{
    place_.perform([this] { place_.control<QAction>("Clear_menu").trigger(); }, "Активное меню удалится");
}

Milliseconds MenuComposer::choosePoint(int position) const
{
    auto& points = place_.control<QComboBox>("cboReal");
    // Setting the index a combo box already has emits no change signal, so there would be nothing
    // to time.
    require(position != points.currentIndex(), "the point of sale is chosen already");
    return place_.perform([&] { points.setCurrentIndex(position); });
}

Milliseconds MenuComposer::save() const
{
    QAction* item = actionCaptioned(place_.control<QMenu>("cPMenu"), "&Сохранить");
    return place_.perform([&] { item->trigger(); });
}

void MenuComposer::setDate(QDate date) const
{
    // This is not timed; events it posts are handled by the first settle of the next perform.
    place_.control<QDateEdit>("dtpDate").setDate(date);
}

Milliseconds MenuComposer::loadSavedDay(int day) const
{
    // The count is also the divisor below: with 3 saved days, day 4 picks index 1. The menu is
    // cleared first, so that dishes found afterwards prove the load.
    require(savedDays() > 0, "no day is saved");
    clear();
    place_.control<QComboBox>("cboMenu").setCurrentIndex(day % savedDays());
    auto& button = place_.control<QPushButton>("cmdReadMenu");
    const Milliseconds time = place_.perform([&] { button.click(); });
    require(!dishes().empty(), "no dish was loaded");
    return time;
}

Milliseconds MenuComposer::saveCards(const QString& folder) const
{
    // The popup's own command, but for the file manager that it would open afterwards.
    const auto& window = place_.control<frmMenu>("frmMenu");
    const ReportContext reports{
        .context = window.context(), .office = place_.office(), .showFolder = [](const QString&) {}};
    // The folder must be set before the command asks for it. Browse_For_Folder records nothing in
    // shown, so the closing message remains the one box expected.
    place_.offerFolder(folder);
    return place_.perform([&] { reports::CalcAllInFolder(reports, place_.menu(), QDate::currentDate()); },
                          "Карты сохранены в папку!");
}

ProductCard::ProductCard(Workplace& place) : place_(place)
{
    place_.choose("base_prod");
}

Milliseconds ProductCard::showNext() const
{
    auto& list = place_.control<ProductList>("lProds");
    // From row 4 of 5 the next is row 0, and so it is when no row is current (-1). The list must
    // not be empty, as its count is the divisor.
    return place_.perform([&] { list.setCurrentRow((list.currentRow() + 1) % list.count()); });
}

} // namespace orimanta::bench
