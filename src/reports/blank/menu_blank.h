#pragma once

#include "reports/blank/blank_sheet.h"
#include "reports/menu_selection.h"
#include "sheet/office.h"

#include <optional>

namespace orimanta::reports {

struct BlankRequest {
    int variant = allVariants;
    bool bInOneBlank = false;     ///< otherwise each variant gets a workbook of its own
    bool bShowTitle = false;      ///< the variant's name above its dishes
    bool bShowDateInList = false; ///< the date as a line of the list
    QString pointOfSale{};
};

/// The menu blanks of one export. A failure throws, so use it inside runExport:
///
///     MenuBlank blank(reports, {.bInOneBlank = true, .bShowTitle = true, .bShowDateInList = true});
///     for (const Day& day : days)
///         blank.Preview_Menu(day.menu, day.date);
///     blank.show();
class MenuBlank {
public:
    MenuBlank(const ReportContext& reports, BlankRequest request);

    /// Prints the requested variants that have dishes. In one blank, each call goes on below the last.
    void Preview_Menu(const ComposedMenu& menu, QDate date);
    /// Hands the blanks to the user, or says that there was nothing to print.
    void show();

private:
    void openBlank();
    void finishBlank();

    const ReportContext& reports_;
    BlankRequest request_;
    Problems problems_;
    std::unique_ptr<sheet::Application> application_;
    std::optional<BlankSheet> blank_;
};

} // namespace orimanta::reports
