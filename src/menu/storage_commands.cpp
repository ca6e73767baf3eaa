/*
 * Links the composer window to the base of saved menus. Choosing a point fills the list of dates,
 * and a date picked there together with the point makes the MenuDay whose variants are read into
 * the composer. Saving goes the other way, variant by variant, and takes its day from the
 * composer's own date. Both ways end by calling composer_.Button(), unless an exception or a
 * missing choice stops them earlier.
 */
#include "menu/storage_commands.h"

#include "util/regional.h"

namespace orimanta {

StorageCommands::StorageCommands(Composer& composer)
    : composer_(composer), context_(composer.context), ui_(composer.ui)
{
    ChildWindow& window = composer.window;
    // Choosing the same point again also reloads, which brings in dates saved since the last time.
    for (const auto chosen : {&PointCombo::pointChanged, &PointCombo::pointChosenAgain})
        window.onEvent(ui_.cboReal, chosen, "Load_Menu_Dates", [this] { Load_Menu_Dates(); });
    window.onCommand(ui_.cmdReadMenu, &QPushButton::clicked, "cmdReadMenu_Click",
                     [this] { cmdReadMenu_Click(); });
    window.onKey(ui_.cboMenu, {Qt::Key_Return}, "cmdReadMenu_Click", [this] { cmdReadMenu_Click(); });
}

// Made anew for each use, so it follows the costing connection and the table name as they are at
// that moment.
MenuStorage StorageCommands::storage() const
{
    return {context_.costingBase(), context_.config.sTbMenu};
}

void StorageCommands::Load_Menu_Dates()
{
    // Cleared before any early return, so the dates of one point never stand beside another.
    ui_.cboMenu->clear();
    if (!ui_.cboReal->shownId())
        return;

    const HourGlass busy(context_.status);
    context_.status.Show_Status("Загрузка дат...");
    const std::optional<int> point = ui_.cboReal->Get_Real_ID();
    const QStringList dates = point ? storage().dates(*point) : QStringList();
    if (dates.isEmpty())
        return;
    ui_.cboMenu->addItems(dates);
    // A combo box selects the first item added to an empty list; -1 undoes that, so no date counts
    // until the user picks one.
    ui_.cboMenu->setCurrentIndex(-1);
    context_.status.Show_Status("Загрузка дат...OK");
}

void StorageCommands::cmdReadMenu_Click()
{
    // Only a date chosen from the list counts, not one typed over it.
    const QString text = ui_.cboMenu->currentText();
    // With nothing chosen the index is -1 and itemText() is empty, so typed text cannot match it.
    if (text.isEmpty() || text != ui_.cboMenu->itemText(ui_.cboMenu->currentIndex()))
        return;
    const std::optional<QDateTime> date = parseDate(text);
    if (!date)
        throw Error(ErrorCode::typeMismatch, "Неверная дата меню: " + text);
    const std::optional<int> point = ui_.cboReal->Get_Real_ID();
    if (!point)
        return;

    const MenuDay day{date->date(), *point};
    // When the day has no saved names, the menu being composed stays as it is.
    if (const QStringList SavedMenuNames = storage().MenuReadNames(day); !SavedMenuNames.isEmpty())
        load(day, SavedMenuNames);
    composer_.Button();
}

void StorageCommands::load(const MenuDay& day, const QStringList& variants)
{
    const HourGlass busy(context_.status);
    // read() finishes before replaceMenu() starts, so an error in reading leaves both the menu and
    // the date untouched.
    composer_.replaceMenu(storage().read(day, variants));
    ui_.dtpDate->setDate(day.date);
    composer_.showCurrentTab();
}

void StorageCommands::Save_All_Menus()
{
    const ComposedMenu& menu = composer_.menu;
    for (int variant = 1; variant <= menu.variantCount(); ++variant) {
        const QString name = menu.variantName(variant);
        if (menu.dishes(variant).empty()) {
            context_.prompts.message("В меню: " + name + "\nнет рецептур", Icon::information, "Меню");
            continue;
        }
        // Variants with the same name share one saved menu, and the first of them saves it. If
        // variants 1 and 3 share a name, 1 saves and 3 is passed over.
        if (variantsSavedAs(menu, name).front() != variant)
            continue;
        const std::optional<int> point = ui_.cboReal->Get_Real_ID();
        // The point is common to all variants, so without one the loop ends instead of asking
        // again for each.
        if (!point)
            break;
        // Caught inside the loop, so one variant that fails does not keep the later ones from
        // being saved.
        try {
            saveVariant(variant, {composer_.date(), *point});
        } catch (const Error& error) {
            reportError(context_.prompts, error, "Не сохранено меню: " + name, "frmMenu", "SaveMenuToBase");
        }
    }
    composer_.Button();
}

void StorageCommands::saveVariant(int variant, const MenuDay& day)
{
    // The hourglass lives only as long as one attempt, so it is gone before the question below
    // appears.
    const auto save = [&](MenuStorage::Earlier earlier) {
        const HourGlass busy(context_.status);
        return storage().SaveMenuToBase(composer_.menu, variant, day, earlier);
    };
    const QString name = composer_.menu.variantName(variant);
    // The first attempt keeps what is there and returns false if the day already has a menu of
    // this name. Only the user's consent leads to the second attempt, which replaces it; a refusal
    // also skips the note on shared names.
    if (!save(MenuStorage::Earlier::keep)) {
        const QString question =
            name + " на " + dateText(day.date) + "\n уже существует в базе.\n Удалить его?";
        if (!context_.prompts.question(question, Icon::question, "Удаление меню"))
            return;
        save(MenuStorage::Earlier::replace);
    }
    if (variantsSavedAs(composer_.menu, name).size() > 1)
        context_.prompts.message("Варианты с одинаковым названием сохранены как одно меню: " + name,
                                 Icon::information, "Меню");
}

} // namespace orimanta
