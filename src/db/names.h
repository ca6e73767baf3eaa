#pragma once

#include <QStringList>

#include <functional>

namespace orimanta::db {

/// The name as the list spells it, whatever its case is; empty when the list lacks it.
QString spelling(const QStringList& names, const QString& name);

/// The statement with its table and field names spelled as the base spells them, since SQLite
/// itself ignores the case of Latin letters only.
QString respelled(const QString& sql, const QStringList& tables,
                  const std::function<QStringList(const QString& table)>& fieldsOf);

} // namespace orimanta::db
