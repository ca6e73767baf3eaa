/*
 * Reads a saved workbook back through the C library FreeXL, so that tests can look at its cells.
 * readXls opens the file and has readSheet copy one sheet after another; valueOf turns a cell into
 * a value or into nothing. FreeXL reports failure by a status code, which require turns into an
 * exception. Lookups by address are left to MemorySheet.
 */
#include "sheet_support/xls_file.h"

#include "sheet_support/memory_office.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace orimanta::test {
namespace {

void require(int status)
{
    if (status != FREEXL_OK)
        throw std::runtime_error("FreeXL failed with " + std::to_string(status));
}

std::optional<sheet::Value> valueOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return std::nullopt;
    case FREEXL_CELL_INT:
        return static_cast<double>(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString(cell.value.text_value);
    default:
        // FreeXL hands out dates and times as text; the prefix keeps such a cell from passing for
        // a text cell with the same characters.
        return QString("date ") + cell.value.text_value;
    }
}

XlsSheet readSheet(const void* file, unsigned short index)
{
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    require(freexl_get_worksheet_name(file, index, &name));
    // Dimensions and cells are read from the active sheet, so the selection must come first.
    require(freexl_select_active_worksheet(file, index));
    require(freexl_worksheet_dimensions(file, &rows, &columns));

    XlsSheet read{name};
    for (int row = 0; row < static_cast<int>(rows); ++row) {
        for (int column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            require(freexl_get_cell_value(file, row, column, &cell));
            // An empty cell gets no entry, which isEmpty relies on. FreeXL counts from 0 and the
            // map from 1: row 0, column 2 is stored as {1, 3}.
            if (const auto value = valueOf(cell))
                read.values[{row + 1, column + 1}] = *value;
        }
    }
    return read;
}

} // namespace

QString XlsSheet::text(const QString& address) const
{
    return MemorySheet{name, {.values = values}}.text(address);
}

double XlsSheet::number(const QString& address) const
{
    return MemorySheet{name, {.values = values}}.number(address);
}

bool XlsSheet::isEmpty(const QString& address) const
{
    return !values.contains(sheet::parseCell(address));
}

std::vector<XlsSheet> readXls(const QString& path)
{
    const void* file = nullptr;
    // Closes the handle also when readSheet throws.
    const auto close = qScopeGuard([&] { freexl_close(file); });
    require(freexl_open(QFile::encodeName(path).constData(), &file));

    unsigned int count = 0;
    require(freexl_get_info(file, FREEXL_BIFF_SHEET_COUNT, &count));
    std::vector<XlsSheet> sheets;
    for (unsigned int index = 0; index < count; ++index)
        sheets.push_back(readSheet(file, index));
    return sheets;
}

} // namespace orimanta::test
