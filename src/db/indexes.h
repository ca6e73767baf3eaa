#pragma once

#include "db/database.h"

namespace orimanta::db {

/// Adds the missing indexes of the program's look-ups to a base of any kind. A base that has them
/// all is only read.
void addLookUpIndexes(const Database& base);

} // namespace orimanta::db
