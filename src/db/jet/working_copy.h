#pragma once

#include "util/prompts.h"

namespace orimanta::db::jet {

/// The SQLite file "<file>.sqlite" in which the program works instead of an Access file. It is made
/// when it is absent. When the Access file's content has changed, the old copy is set aside, a new
/// one is made and the user is told. When this throws, no file has changed.
QString workingCopyOf(const QString& accessFile, Prompts& prompts);

} // namespace orimanta::db::jet
