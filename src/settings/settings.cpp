/*
 * Keeps texts by section and key in one JSON file. Settings turns its overloads into calls on
 * Store, which holds the parsed sections, the stamp of the file they came from and the last
 * reading problem. A read compares stamps and parses again only when they differ. A write locks
 * the folder, parses the file afresh, edits a copy and replaces the file if the resulting JSON
 * differs. The copy takes the place of the sections in memory only after that, so a failed write
 * leaves them as they were.
 */
#include "settings/settings.h"

#include "error.h"
#include "settings/replace_file.h"
#include "settings/settings_json.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orimanta {

namespace {

// Names of unequal length are told apart by size alone, which spares them the case folding.
bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The item of that name, or null.
template <typename Items, typename Member>
auto* named(Items& items, Member member, const QString& name)
{
    // The member pointer lets one search serve both sections by name and entries by key. The
    // result points into the container, so it holds only until that container changes.
    const auto found = std::ranges::find_if(items, [&](auto& item) { return sameName(item.*member, name); });
    return found == items.end() ? nullptr : &*found;
}

// A section or key that is there already keeps its place and its spelling, and only the value
// changes: storing "LANG" over "Lang" leaves the key "Lang". New ones go to the end.
void put(SettingsSections& sections, const QString& name, const Settings::Entry& entry)
{
    SettingsSection* section = named(sections, &SettingsSection::name, name);
    if (!section)
        section = &sections.emplace_back(SettingsSection{name, {}});
    if (Settings::Entry* old = named(section->entries, &Settings::Entry::key, entry.key))
        old->value = entry.value;
    else
        section->entries.push_back(entry);
}

/// A hand-edited file may name a section or a key twice; the later value holds.
SettingsSections withoutRepeats(const SettingsSections& sections)
{
    SettingsSections merged;
    for (const SettingsSection& section : sections) {
        // A section without keys never gets to put(), so it is dropped here and leaves the file
        // with the next write that changes something.
        for (const Settings::Entry& entry : section.entries)
            put(merged, section.name, entry);
    }
    return merged;
}

/// Changes whenever the file does; all zeros while there is none.
using FileStamp = std::array<std::int64_t, 4>;

// A replaced file shows by its inode, an edit in place by its size or change time. Any failure of
// stat() gives zeros, not just a missing file.
FileStamp stampOf(const QByteArray& path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return {};
    return {static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_ctim.tv_sec,
            status.st_ctim.tv_nsec};
}

} // namespace

class Settings::Store {
public:
    explicit Store(const QString& file) : file_(file), encodedFile_(QFile::encodeName(file)) {}

    const QString& file() const { return file_; }

    // The pointer leads into sections_ and is good only until the next reload or update, so
    // callers copy what they need from it at once.
    const SettingsSection* section(const QString& name)
    {
        // While there is no file, its zero stamp equals the initial one, so nothing is parsed and
        // the sections stay empty.
        if (stampOf(encodedFile_) != stamp_)
            reload();
        return named(sections_, &SettingsSection::name, name);
    }

    void requireReadable()
    {
        // Reads without asking the stamp, so that update() builds on the file as it stands under
        // the lock.
        reload();
        if (!problem_.isEmpty())
            throw Error(ErrorCode::ioFailure,
                        "Не удалось прочитать файл настроек:\n" + file_ + '\n' + problem_ +
                            "\nИсправьте файл или удалите его. Программа его не меняла.");
    }

    void update(const QString& name, const std::vector<Entry>& stored, const std::vector<QString>& removed)
    {
        // The folder is locked from the reading to the writing, so that two running copies keep each
        // other's keys. Unlike a lock file, this lock cannot outlive a crash.
        const QString folder = QFileInfo(file_).absolutePath();
        // The folder itself is opened for the lock, so it has to exist before the first write.
        QDir().mkpath(folder);
        // O_CLOEXEC keeps the descriptor out of programs started meanwhile; an inherited one would
        // hold the lock after it is closed here.
        const int lock = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock < 0)
            failToWrite();
        // Closing the descriptor gives up the lock, also when one of the steps below throws.
        const auto unlock = qScopeGuard([lock] { ::close(lock); });
        ::flock(lock, LOCK_EX);

        // This must follow the lock: a write by another copy between reading and locking would be
        // lost. It throws for a file that does not parse, before anything is written over it.
        requireReadable();
        SettingsSections changed = sections_;
        if (SettingsSection* section = named(changed, &SettingsSection::name, name)) {
            // Removals come before additions, so a key in both lists ends up stored, at the end of
            // its section.
            for (const QString& key : removed)
                std::erase_if(section->entries, [&](const Entry& entry) { return sameName(entry.key, key); });
        }
        for (const Entry& entry : stored)
            put(changed, name, entry);

        // Comparing the finished text means that saving an equal value or removing an absent key
        // does not touch the file.
        if (const QByteArray json = settingsJson(changed); json != settingsJson(sections_)) {
            if (!replaceFile(file_, json))
                failToWrite();
            sections_ = std::move(changed);
            // Taken while the lock is still held, so that the next read does not parse again what
            // was just written.
            stamp_ = stampOf(encodedFile_);
        }
    }

private:
    void reload()
    {
        // The stamp is taken before the content. If the file changes in between, the stamp is out
        // of date and the next read loads again; in the other order the change would go unnoticed.
        stamp_ = stampOf(encodedFile_);
        try {
            // The assignment happens only once parsing has succeeded, so a bad file leaves the
            // last good sections in place and sets only problem_.
            sections_ = withoutRepeats(parseSettings(read()));
            problem_.clear();
        } catch (const Error& error) {
            problem_ = error.description();
        }
    }

    // A missing file reads as empty content, which the parser takes as no sections, not as an
    // error.
    QByteArray read() const
    {
        QFile file(file_);
        if (!file.exists())
            return {};
        QByteArray json = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // readAll() returns what it got even when it fails midway, so only error() tells a cut-off
        // file from a whole one.
        if (file.error() != QFile::NoError)
            throw Error(ErrorCode::ioFailure, "Нет доступа к файлу.");
        return json;
    }

    [[noreturn]] void failToWrite() const
    {
        throw Error(ErrorCode::ioFailure, "Не удалось записать файл настроек:\n" + file_ +
                                              "\nПроверьте права доступа и свободное место на диске.");
    }

    QString file_;
    // The path as stat() takes it, encoded once because each read asks for the stamp.
    QByteArray encodedFile_;
    FileStamp stamp_{};
    SettingsSections sections_;
    // Empty while the last reload succeeded; otherwise the reason that requireReadable() reports.
    QString problem_;
};

// These strings are the section names in the file, so values saved under a name are no longer
// found once it is changed here. A number without an enumerator, such as 4, falls through to the
// exception.
QString sectionName(SettingSection code)
{
    switch (code) {
    case SettingSection::Data:
        return "Data";
    case SettingSection::Documents:
        return "Documents";
    case SettingSection::Bl:
        return "Bl";
    case SettingSection::Prod:
        return "Prod";
    case SettingSection::MB:
        return "MB";
    case SettingSection::Language:
        return "Language";
    case SettingSection::Losses:
        return "Losses";
    case SettingSection::HelpSystem:
        return "HelpSystem";
    case SettingSection::User:
        return "User";
    case SettingSection::UserInterface:
        return "UserInterface";
    case SettingSection::Calc:
        return "Calc";
    case SettingSection::ШаблонМеню:
        return "ШаблонМеню";
    }
    throw Error(ErrorCode::invalidArgument, "Неизвестный раздел настроек");
}

Settings::Settings(const QString& file) : store_(std::make_unique<Store>(file)) {}

Settings::~Settings() = default;

QString Settings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Ковенто/settings.json";
}

QString Settings::file() const
{
    return store_->file();
}

void Settings::requireReadable() const
{
    store_->requireReadable();
}

QString Settings::Get_Setting_By_Code(SettingSection code, const QString& key, const QString& fallback) const
{
    return text(sectionName(code), key, fallback);
}

void Settings::Save_Setting_By_Code(SettingSection code, const QString& key, const QString& value)
{
    save(sectionName(code), key, value);
}

void Settings::Delete_Setting_By_Code(SettingSection code, const QString& key)
{
    remove(sectionName(code), key);
}

QString Settings::text(const Option& option) const
{
    return Get_Setting_By_Code(option.section, option.key, option.fallback);
}

void Settings::save(const Option& option, const QString& value)
{
    Save_Setting_By_Code(option.section, option.key, value);
}

void Settings::remove(const Option& option)
{
    Delete_Setting_By_Code(option.section, option.key);
}

// The fallback serves for a missing section and a missing key alike. A key stored with an empty
// text gives that empty text, not the fallback.
QString Settings::text(const QString& section, const QString& key, const QString& fallback) const
{
    const SettingsSection* found = store_->section(section);
    const Entry* entry = found ? named(found->entries, &Entry::key, key) : nullptr;
    return entry ? entry->value : fallback;
}

void Settings::save(const QString& section, const QString& key, const QString& value)
{
    update(section, {{key, value}});
}

void Settings::remove(const QString& section, const QString& key)
{
    update(section, {}, {key});
}

void Settings::update(const QString& section, const std::vector<Entry>& stored,
                      const std::vector<QString>& removed)
{
    store_->update(section, stored, removed);
}

std::vector<Settings::Entry> Settings::entries(const QString& section) const
{
    const SettingsSection* found = store_->section(section);
    return found ? found->entries : std::vector<Entry>{};
}

} // namespace orimanta
