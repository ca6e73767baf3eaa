#pragma once

#include "settings/settings.h"
#include "util/prompts.h"

namespace orimanta {

namespace option {
inline constexpr Option TextKey{SettingSection::Bl, "TextKey", "0"};
} // namespace option

/// The number from 0 to 999 with which the installation's dish bases were written. Any other throws.
class TextKey {
public:
    explicit TextKey(int value);
    explicit TextKey(const Settings& settings);

    int value() const { return value_; }

private:
    int value_;
};

/// Dish bases store each character as four digits: its Windows-1251 code plus the key. Stored values
/// therefore compare and sort as the codes of their texts do.
namespace Секретность {

QString Encode_Str(QStringView text, TextKey key);

/// A malformed value asks the user whether to go on: Yes gives "", No throws ProgramExit.
QString Set_Str(QStringView stored, TextKey key, Prompts& prompts);

} // namespace Секретность

} // namespace orimanta
