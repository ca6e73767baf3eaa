/*
 * Edits the list of menu variant names kept in the settings. Each change builds the complete new
 * list from names() and hands it to Save_Params, which replaces the stored list and refreshes
 * MenuTypes in the shared context. mayAdd refuses another name once the limit is reached.
 */
#include "products/reference/variants_window.h"

#include "util/menu_variants.h"

namespace orimanta {

frmRenameMenu::frmRenameMenu(Context& context)
    : NameListWindow(context, {.name = "frmRenameMenu",
                               .caption = "Варианты меню",
                               .twips = {6255, 4290},
                               .listName = "lMenu",
                               .proposedName = "(наименование меню)",
                               .renameTitle = "Меню"})
{
    showNames(Start_UP::Load_Menu_Variants(context.settings));
}

bool frmRenameMenu::mayAdd()
{
    if (names().size() < Start_UP::maxMenuVariants)
        return true;
    context().prompts.message(
        QString("Вариантов меню не может быть больше %1.").arg(Start_UP::maxMenuVariants), Icon::warning,
        "Меню");
    return false;
}

void frmRenameMenu::storeAdded(const QString& name)
{
    Save_Params(names() << name);
}

void frmRenameMenu::storeRenamed(int row, const QString& name)
{
    QStringList variants = names();
    variants[row] = name;
    Save_Params(variants);
}

void frmRenameMenu::storeRemoved(int row)
{
    QStringList variants = names();
    variants.removeAt(row);
    Save_Params(variants);
}

void frmRenameMenu::Save_Params(const QStringList& variants)
{
    // Reading the list back, instead of assigning the argument, gives the context the same names
    // that this window will load when it is next opened.
    saveMenuVariants(context().settings, variants);
    context().MenuTypes = Start_UP::Load_Menu_Variants(context().settings);
}

} // namespace orimanta
