#pragma once

#include <QStringList>

namespace orimanta::sheet {

/// The nearest name that an Excel 97 workbook accepts beside those taken: at most 31 characters, none
/// of them special, and " (2)", " (3)" and so on after a name that is in use in any letter case.
QString freeSheetName(const QString& wanted, const QStringList& taken);

} // namespace orimanta::sheet
