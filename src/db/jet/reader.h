#pragma once

#include "db/field.h"
#include "error.h"

#include <functional>

namespace orimanta::db::jet {

struct Column {
    Field field;
    bool isCounter = false;
    QString defaultValue; ///< an Access expression, or empty
};

struct Table {
    QString name;
    std::vector<Column> columns;
    int lastCounter = 0; ///< the last number handed out, possibly to a row deleted since
    /// Gives the rows in stored order. Binary values come as hexadecimal text.
    std::function<void(const std::function<void(const Values&)>& take)> readRows;
};

/// Shows each of the user's tables of a Jet 3 or Jet 4 file to the visitor. Throws for a file that
/// has a password or lacks anything that it promises; libmdb may also crash on such a file.
void readTables(const QString& file, const std::function<void(const Table&)>& visit);

Error damagedFile(const QString& file);

} // namespace orimanta::db::jet
