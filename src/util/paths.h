#pragma once

#include <QString>
#include <QStringList>

namespace orimanta {

/// The real file behind a stored name: "\" separates folders as "/" does, and letter case is
/// ignored. What does not exist yet keeps its spelling.
QString realPath(const QString& storedPath);

/// The names of the folder's files with that extension ("mdb") in any case, sorted without regard
/// to case. A missing folder has none.
QStringList filesWithExtension(const QString& storedFolder, const QString& extension);

namespace Base_Func_KV {

/// Tries to create a file there. The path comes back with a trailing separator.
bool Is_Folder_Writable(QString& path);

} // namespace Base_Func_KV

} // namespace orimanta
