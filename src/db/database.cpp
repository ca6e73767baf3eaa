/*
 * Passes the calls of a Database on to its shared Engine. Record sets are built on Rows, which get
 * a share of the same engine and so can outlive the Database that opened them. The two table
 * checks search one list of names and differ only in letter case.
 */
#include "db/database.h"

#include "db/rows.h"

namespace orimanta::db {

QString quoted(const QString& name)
{
    // Doubling an inner quote keeps it part of the name: a"b becomes "a""b".
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

Database::Database(const QString& file, Access access) : engine_(std::make_shared<Engine>(file, access)) {}

QString Database::file() const
{
    return engine_->file();
}

RecordSet Database::Open_Query(const QString& sql, const Values& parameters) const
{
    return RecordSet(std::make_unique<Rows>(engine_, sql, parameters));
}

RecordSet Database::Open_Table(const QString& table, const QString& condition, const Values& parameters) const
{
    return RecordSet(std::make_unique<Rows>(engine_, table, condition, parameters));
}

int Database::execute(const QString& sql, const Values& parameters) const
{
    return engine_->execute(sql, parameters);
}

void Database::transaction(const std::function<void()>& work) const
{
    engine_->transaction(work);
}

void Database::reading(const std::function<void()>& work) const
{
    engine_->reading(work);
}

bool Database::Table_Exists(const QString& name) const
{
    return tableNames().contains(name);
}

bool Database::hasTable(const QString& name) const
{
    // In a base with the table Menu, "menu" is found here but not by Table_Exists.
    return tableNames().contains(name, Qt::CaseInsensitive);
}

QStringList Database::tableNames() const
{
    return engine_->tableNames();
}

} // namespace orimanta::db
