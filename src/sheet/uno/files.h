#pragma once

#include <QString>

namespace orimanta::sheet {

inline constexpr auto workbookFilter = "MS Excel 97";
inline constexpr auto templateFilter = "MS Excel 97 Vorlage/Template";

/// Throws unless the file begins as an Excel one does. The office would open anything else as text.
void requireTemplate(const QString& path);

/// Copies a file so that the target is wholly old or wholly new, whatever happens.
void copyAtomically(const QString& sourcePath, const QString& targetPath);

} // namespace orimanta::sheet
