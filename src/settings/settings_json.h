#pragma once

#include "settings/settings.h"

namespace orimanta {

struct SettingsSection {
    QString name;
    std::vector<Settings::Entry> entries;
};

/// The content of the settings file. Its order is kept, which QJsonDocument would not do: people
/// edit the file by hand, and of two piece rules for one product the later holds.
using SettingsSections = std::vector<SettingsSection>;

/// Reads {"section": {"key": "text"}}; anything else throws, naming the line.
SettingsSections parseSettings(const QByteArray& json);
QByteArray settingsJson(const SettingsSections& sections);

} // namespace orimanta
