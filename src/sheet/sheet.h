#pragma once

#include "sheet/address.h"
#include "sheet/format.h"

#include <map>
#include <variant>
#include <vector>

namespace orimanta::sheet {

/// Arithmetic on cells given by their offsets: "=RC[-5]*(100+RC[-1])/100".
struct Formula {
    QString text;

    bool operator==(const Formula&) const = default;
};

/// A text is never taken for a number, a date or a formula. An empty text empties the cell.
using Value = std::variant<QString, double, Formula>;

/// What has been done to a sheet. It takes effect in the order of the members.
struct Edits {
    std::optional<PrintSetup> printSetup;
    std::map<Cell, Value> values;
    std::map<int, double> columnWidths;
    std::vector<std::pair<Range, Format>> formats;
    std::vector<Range> merges;
    std::vector<std::pair<Range, Borders>> borders;
    std::vector<Cell> cellsToFit;
};

/// The sheet that a document fills. Edits are cheap: they are collected here and reach the office in
/// blocks when the workbook is shown, saved or copied. A cell that is off the sheet is an Error at once.
class Sheet {
public:
    void setText(Cell cell, const QString& text);
    void setNumber(Cell cell, double number);
    void setFormula(Cell cell, const QString& formula);

    void format(const Range& range, const Format& format);
    void merge(const Range& range);
    void drawBorders(const Range& range, const Borders& borders);
    /// In widths of a digit.
    void setColumnWidth(int column, double width);
    /// Wraps the cell's text and makes its row as high as that needs, also when the cell is merged.
    void wrapAndFitRow(Cell cell);
    void setPrintSetup(const PrintSetup& setup) { edits_.printSetup = setup; }

    /// For the workbook that owns the sheet.
    const Edits& edits() const { return edits_; }
    void forgetEdits() { edits_ = {}; }

private:
    void set(Cell cell, Value value);

    Edits edits_;
};

} // namespace orimanta::sheet

namespace orimanta::Function {

/// A medium outline.
void Draw_Border_Box(sheet::Sheet& sheet, const sheet::Range& range);
/// Thin lines between the rows.
void Draw_Inner_Borders(sheet::Sheet& sheet, const sheet::Range& range);

} // namespace orimanta::Function
