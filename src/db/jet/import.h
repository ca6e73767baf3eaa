#pragma once

#include "db/database.h"
#include "db/field.h"

namespace orimanta::db::jet {

/// Copies every table of an Access file into an empty base, and adds the indexes of the look-ups.
void importTables(const QString& accessFile, const Database& target);

/// A field's default, given as an Access expression, in SQL. Empty for none, and for a formula other
/// than today's date or the present moment.
QString sqlDefault(const QString& expression, FieldType type);

} // namespace orimanta::db::jet
