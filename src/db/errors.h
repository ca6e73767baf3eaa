#pragma once

#include "error.h"

namespace orimanta::db {

/// SQLite's result code and English message as an error that the user can read.
Error engineError(int resultCode, const QString& message, const QString& file);

Error noSuchTable(const QString& name);
Error noSuchField(const QString& name);

} // namespace orimanta::db
