#pragma once

#include "menu/composer.h"
#include "menu/core/menu_storage.h"

namespace orimanta {

/// Saving, the dates of the saved menus, and loading.
class StorageCommands {
public:
    explicit StorageCommands(Composer& composer);

    void Save_All_Menus();
    /// Replaces the menu by these saved variants and takes their date. A failure changes nothing.
    void load(const MenuDay& day, const QStringList& variants);

private:
    MenuStorage storage() const;

    void Load_Menu_Dates();
    void cmdReadMenu_Click();
    void saveVariant(int variant, const MenuDay& day);

    Composer& composer_;
    Context& context_;
    const ComposerControls& ui_;
};

} // namespace orimanta
