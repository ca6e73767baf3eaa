#pragma once

#include "sheet/sheet.h"

namespace orimanta::test {

/// The values of one sheet of a saved file. FreeXL skips formulas; their results are in a "csv" file.
struct XlsSheet {
    /// "" for an empty cell. A cell of another kind fails the test.
    QString text(const QString& address) const;
    double number(const QString& address) const;
    bool isEmpty(const QString& address) const;

    QString name;
    std::map<sheet::Cell, sheet::Value> values;
};

/// Reads an Excel 97 file with FreeXL, which shares no code with the office. Throws when it cannot.
std::vector<XlsSheet> readXls(const QString& path);

} // namespace orimanta::test
