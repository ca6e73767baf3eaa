/*
 * Overlays the default places of the menu blank with the stored ones. Each value is tested by
 * itself, so one bad setting does not disturb the others.
 */
#include "reports/blank/blank_layout.h"

#include "sheet/address.h"
#include "util/regional.h"

namespace orimanta::Startup_Function {

MenuBlankLayout Load_Menu_Template_Settings(const Settings& settings)
{
    const auto stored = [&](const char* key) {
        return settings.Get_Setting_By_Code(SettingSection::ШаблонМеню, key, {});
    };
    const auto readColumn = [&](const char* key, int& column) {
        // A missing or non-numeric setting becomes 0, which is no column because they count from
        // 1, and the default stays. A stored 7 replaces it.
        if (const int number = stored(key).toInt(); sheet::isOnSheet({.column = number}))
            column = number;
    };

    MenuBlankLayout layout;
    if (const int row = stored("ПерваяСтрока").toInt(); sheet::isOnSheet({.row = row}))
        layout.lПерваяСтрока = row;
    readColumn("ПерваяКолонка", layout.lПерваяКолонка);
    readColumn("КолонкаИмя", layout.lКолонкаИмя);
    readColumn("КолонкаВыход", layout.lКолонкаВыход);
    readColumn("КолонкаЦена", layout.lКолонкаЦена);
    readColumn("КолонкаТолькоКалорий", layout.lКолонкаТолькоКалорий);
    // Text that parseFlag() cannot read gives no value, hence the default.
    layout.bВыделятьЖГруппы = parseFlag(stored("ВыделятьЖГруппы")).value_or(layout.bВыделятьЖГруппы);
    return layout;
}

} // namespace orimanta::Startup_Function
