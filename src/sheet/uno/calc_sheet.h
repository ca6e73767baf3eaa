#pragma once

#include "sheet/sheet.h"
#include "sheet/uno/support.h"

#include <functional>

namespace orimanta::sheet {

/// A sheet in the office, and the steps that carry edits into it.
struct CalcSheet {
    /// Scattered cells as one object.
    Object cellsIn(const std::vector<Range>& ranges) const;
    sal_Int16 index() const;
    /// For work that changes no row's height. Otherwise the office measures all the rows after every call.
    void withoutMeasuringRows(const std::function<void()>& work) const;

    Object document;
    Reference<css::table::XCellRange> cells;
};

CalcSheet activeSheetOf(const Object& document);

void writeValues(const CalcSheet& sheet, const std::map<Cell, Value>& values);
/// Widths, formats, merges and borders.
void writeLook(const CalcSheet& sheet, const Edits& edits);
void fitRows(const CalcSheet& sheet, const std::vector<Cell>& cells);

void setUpPrinting(const CalcSheet& sheet, const PrintSetup& setup);
void copyPageSetup(const CalcSheet& from, const CalcSheet& to);

/// The document's key of the format with that English code, in its Russian form.
sal_Int32 russianNumberFormat(const Object& document, const QString& code);
/// Makes every number show a decimal comma. The formats of an Excel file follow the office's language.
void makeNumberFormatsRussian(const Object& document);

} // namespace orimanta::sheet
