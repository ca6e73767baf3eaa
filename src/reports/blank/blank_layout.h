#pragma once

#include "settings/settings.h"

namespace orimanta {

/// Where the menu blank keeps its list. Rows and columns count from 1.
struct MenuBlankLayout {
    int lПерваяСтрока = 10;
    int lПерваяКолонка = 1;
    int lКолонкаИмя = 2;
    int lКолонкаВыход = 9;
    int lКолонкаЦена = 10;
    int lКолонкаТолькоКалорий = 11;
    bool bВыделятьЖГруппы = true;

    bool operator==(const MenuBlankLayout&) const = default;
};

namespace Startup_Function {

/// Read once at start-up. A value that is no row, column or flag keeps its default.
MenuBlankLayout Load_Menu_Template_Settings(const Settings& settings);

} // namespace Startup_Function

} // namespace orimanta
