/*
 * Gives the database tests a temporary data folder with its own settings, scripted prompts and
 * connections. Tests derive from the fixture, create base files in the folder and then connect to
 * them by name. Nothing is opened by the fixture itself, so a test can damage or remove files
 * first.
 */
#pragma once

#include "db/base_switcher.h"
#include "support/doubles.h"
#include "support/files.h"

#include <QDir>
#include <QTemporaryDir>

namespace orimanta::db {

// GoogleTest finds this by the namespace of Value. The type index tells apart values that print
// alike, such as the number 1 and the text "1".
inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? "null" : value.text().toStdString()) << " (type " << value.data().index()
         << ')';
}

} // namespace orimanta::db

namespace orimanta::test {

/// The first field of every row.
inline QStringList column(const db::Database& base, const QString& sql)
{
    QStringList texts;
    for (const db::RecordSet& row : base.Open_Query(sql))
        texts << row.Get_Field(row.fieldNames().front()).text();
    return texts;
}

/// An empty data folder with settings of its own and connections that are not yet open.
class DataFolder : public testing::Test {
protected:
    DataFolder() { QDir().mkpath(config.basePath("")); }

    db::Database createBase(const QString& name, const QStringList& statements) const
    {
        // SQLite takes an empty file for a new base, so content left under this name is dropped.
        writeFile(config.basePath(name), "");
        db::Database base(config.basePath(name), db::Access::create);
        base.transaction([&] {
            for (const QString& statement : statements)
                base.execute(statement);
        });
        return base;
    }

    /// Not yet upgraded. Its one unit group is called as the file is.
    db::Database createCostingBase(const QString& name) const
    {
        // The name goes into the SQL text unescaped and must not contain an apostrophe. Menu has
        // just its basic columns, so that an upgrade has something to add.
        return createBase(name, {"CREATE TABLE dt104 (ID INTEGER)", "CREATE TABLE [Группы_ЕдИ] (l1 TEXT)",
                                 "INSERT INTO [Группы_ЕдИ] VALUES ('" + name + "')",
                                 "CREATE TABLE Menu (ID_Real INTEGER, Date TEXT(255), NameMenu TEXT(255))",
                                 "INSERT INTO Menu VALUES (1, '05.03.2026', 'Обед')"});
    }

    int connectCosting() { return connections.ConnectSet(db::ConnSlot::costing, "db101.mdb", "dt104"); }
    db::Database costingBase() const { return connections.Select_Connection(db::ConnSlot::costing); }
    // Hidden files are listed too, so leftovers of a failed attempt show up; subfolders are not.
    QStringList files() const { return QDir(config.basePath("")).entryList(QDir::Files | QDir::Hidden); }

    // Each member is built from those above it, and destruction runs the other way: the
    // connections close before the folder is deleted.
    QTemporaryDir folder;
    Settings settings{folder.filePath("settings.json")};
    DataConfig config = Startup_Function::Load_Paths_And_Base_Names(settings, folder.path());
    ScriptedPrompts prompts;
    db::Connections connections{config, settings, prompts};
};

} // namespace orimanta::test
