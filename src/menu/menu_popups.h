#pragma once

#include "menu/correction_commands.h"
#include "menu/edit_commands.h"
#include "menu/storage_commands.h"
#include "reports/report_context.h"
#include "widgets/popup.h"

namespace orimanta {

/// The context menus of the menu tree and of the portions list, which lead to nearly every command.
class MenuPopups {
public:
    MenuPopups(Composer& composer, const ReportContext& reports, StorageCommands& storage,
               EditCommands& edits, CorrectionCommands& corrections);

private:
    void Load_Menu_Prods();
    void Load_Menu_Menu();
    void addMenuItems(Popup& popup);
    void addCardItems(Popup& popup);
    void addSelectionItems(Popup& popup);

    /// The chosen point of sale, if any. The export checks that it still exists.
    std::optional<int> point() const;

    Composer& composer_;
    ComposedMenu& menu_;
    MenuTree& tree_;
    const ReportContext& reports_;
    StorageCommands& storage_;
    EditCommands& edits_;
    CorrectionCommands& corrections_;
};

} // namespace orimanta
