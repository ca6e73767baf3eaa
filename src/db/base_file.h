#pragma once

#include "util/prompts.h"

namespace orimanta::db {

/// The SQLite file that holds the data of a base file, which is recognised by its content: the file
/// itself, or the working copy of an Access file. Throws for anything else.
/// Never call it inside a transaction: closing the file would drop this process's locks on it.
QString sqliteFileOf(const QString& baseFile, Prompts& prompts);

} // namespace orimanta::db
