#pragma once

#include "db/field.h"

#include <mdbtools.h>

namespace orimanta::db::jet {

/// The bytes of the file are not what its format promises.
struct Damage {};

Field fieldOf(const MdbHandle& mdb, const MdbColumn& column);

/// Decodes a cell of the row just fetched. libmdb's own conversion goes through a text, which rounds
/// doubles, cuts long memos and makes a null of an empty text. Throws Damage.
Value valueOf(MdbHandle& mdb, const MdbColumn& column, const MdbField& cell);

} // namespace orimanta::db::jet
