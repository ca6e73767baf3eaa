/*
 * Plays a user at work: starts the program, costs recipes, prints them and operates the composer,
 * all with workbooks kept in memory. Every box is answered and recorded instead of stopping the
 * run, so tests judge afterwards what the user was told. costAndPrint is the main path: it fills a
 * new menu, prints from it and searches the outline and the printed cells for numbers that
 * overflowed.
 */
#include "desk.h"

#include "menu/core/menu_outline.h"
#include "recipes/add_dish.h"
#include "recipes/dish_lists.h"
#include "reports/blank/blank_commands.h"
#include "reports/card/card_commands.h"
#include "reports/templates.h"
#include "support/files.h"
#include "support/widgets.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <cmath>

namespace orimanta::test {
namespace {

void expectNoOverflow(const QString& text)
{
    // Looks for whole words: "-inf" is found, "info" is not.
    static const QRegularExpression notANumber(R"(\b(inf|nan|INF|NAN)\b)");
    EXPECT_FALSE(text.contains(notANumber)) << qPrintable(text);
}

void expectNoOverflow(double number)
{
    EXPECT_TRUE(std::isfinite(number));
}

// A formula holds no finished number to check, but std::visit needs an overload for each kind of
// cell content.
void expectNoOverflow(const sheet::Formula&) {}

} // namespace

void AgreeableUser::message(const QString& text, Icon, const QString&)
{
    // Recorded before the hook runs, so onBox finds its own text as the last of `boxes`.
    boxes << text;
    onBox(text);
}

bool AgreeableUser::question(const QString& text, Icon icon, const QString& title)
{
    message(text, icon, title);
    return true;
}

std::optional<QString> AgreeableUser::input(const QString& text, const QString& title, const QString&, Answer)
{
    message(text, Icon::none, title);
    return "Да";
}

QString AgreeableUser::Browse_For_Folder(const QString& title)
{
    message(title, Icon::none, title);
    // The box is recorded like the others, but no folder is given.
    return {};
}

Desk::Desk()
{
    // The offscreen platform would warn of each of the many main windows.
    QLoggingCategory::setFilterRules("default.warning=false");
    // The settings have to be changed before the restart, which is what makes the canteen take
    // them up.
    canteen.settings.update("Calc", {{"Menu1", "Обед"}}, {"Menu2", "Menu3"});
    canteen.restart();
    for (const char* name : {Шаблоны::costingCard, Шаблоны::menuBlank})
        writeFile(canteen.config.templatePath(name), {});
}

bool Desk::startProgram()
{
    // Runs with the desk's own user and office, so the boxes of the start end up in `user.boxes`.
    return Program({canteen.settings.file(), canteen.programFolder(), {}, user, canteen.clock, office})
        .Main();
}

void Desk::attempt(const Action& action)
{
    try {
        action();
    } catch (const Error& error) {
        reportFailure(user, error, "faults", "attempt");
    }
}

void Desk::addDish(const QString& table, const QString& recipe)
{
    mMenu::Add_Bludo_To_Menu(context, menu,
                             {.Dish = recipe, .RecipeTable = table, .IdReal = Canteen::diningRoom});
}

void Desk::costAndPrint(const QString& table, const QString& recipe)
{
    // Starting empty keeps dishes and workbooks of an earlier run out of the checks below.
    menu = ComposedMenu({"Обед"});
    office.workbooks.clear();
    // A failure in either list is shown to the user and does not stop the costing, just as the
    // tree and the menu are separate steps for a user.
    attempt([&] { listRecipes(context, table); });
    attempt([&] { listProducts(context, table, recipe); });
    addDish(table, recipe);

    // These report their own failures, so whatever they throw fails the test.
    for (const MenuOutline::Node& node : outlineOf(context, menu).nodes)
        expectNoOverflow(node.text);
    reports::Calc_Prev_All(reports, menu, canteen.clock.today(), false);
    reports::Export_Menu_To_Excel(reports, menu, canteen.clock.today(), Canteen::diningRoom);
    for (const MemoryWorkbook& workbook : office.workbooks) {
        // A workbook that was not shown may have been given up halfway, so its cells are not
        // judged.
        if (workbook.state != MemoryWorkbook::State::shown)
            continue;
        for (const auto& [cell, value] : workbook.sheet().edits.values)
            std::visit([](const auto& content) { expectNoOverflow(content); }, value);
    }
}

void Desk::openComposer()
{
    // Loading the window may change the menu it is given, hence the copy, which is put back once
    // the window is there.
    const ComposedMenu composed = menu;
    host.load<frmMenu>(menu, reports);
    menu = composed;
}

void Desk::saveMenu()
{
    menuItem(control<QMenu>(*host.find<frmMenu>(), "cPMenu"), {"Сохранить"})->trigger();
}

QString integrityOf(const db::Database& base)
{
    // Reads the first row only: "ok" for a sound base, otherwise the first problem of possibly
    // several.
    return base.Open_Query("PRAGMA integrity_check").Get_Field("integrity_check").text();
}

} // namespace orimanta::test
