#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace orimanta {

enum class SettingSection {
    Data = 0,
    Documents = 1,
    Bl = 2,
    Prod = 3,
    MB = 5,
    Language = 6,
    Losses = 7,
    HelpSystem = 8,
    User = 9,
    UserInterface = 10,
    Calc = 15,
#ifndef Q_MOC_RUN // moc cannot parse an enumerator without a Latin letter
    ШаблонМеню = 16,
#endif
};

QString sectionName(SettingSection code);

/// A key together with the text that it reads as while it is absent.
struct Option {
    SettingSection section;
    const char* key;
    const char* fallback;
};

/// The per-user settings: texts in named sections of one JSON file that people also edit by hand.
/// Section and key names ignore case. A read sees what another running copy has written, and a
/// write merges with it and replaces the file atomically.
class Settings {
public:
    struct Entry {
        QString key;
        QString value;
    };

    explicit Settings(const QString& file);
    ~Settings();

    static QString defaultFile();
    QString file() const;

    /// Throws when the file is there but cannot be read or does not parse. While that lasts, reads
    /// give the last good values and writes throw, so the file is never overwritten.
    void requireReadable() const;

    QString Get_Setting_By_Code(SettingSection code, const QString& key, const QString& fallback) const;
    void Save_Setting_By_Code(SettingSection code, const QString& key, const QString& value);
    void Delete_Setting_By_Code(SettingSection code, const QString& key);

    QString text(const Option& option) const;
    void save(const Option& option, const QString& value);
    void remove(const Option& option);

    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;
    void save(const QString& section, const QString& key, const QString& value);
    /// Removing an absent key does nothing; a removal that cannot be written throws.
    void remove(const QString& section, const QString& key);

    /// Stores and removes several keys in one write: all of them or none.
    void update(const QString& section, const std::vector<Entry>& stored,
                const std::vector<QString>& removed = {});

    /// The whole section in the order of the file.
    std::vector<Entry> entries(const QString& section) const;

private:
    class Store;
    std::unique_ptr<Store> store_;
};

} // namespace orimanta
