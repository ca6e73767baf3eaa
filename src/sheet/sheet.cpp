/*
 * Records what a document does to its sheet without contacting the office. Texts, numbers and
 * formulas all pass through set, while looks go into lists that keep the order of the calls.
 * Positions are checked before anything is recorded, so a rejected call leaves the collected edits
 * as they were.
 */
#include "sheet/sheet.h"

#include "util/regional.h"

#include <utility>

namespace orimanta::sheet {

void Sheet::setText(Cell cell, const QString& text)
{
    // Inside a cell a line ends with a line feed alone.
    set(cell, QString(text).replace("\r\n", "\n"));
}

void Sheet::setNumber(Cell cell, double number)
{
    set(cell, withoutOverflow(number));
}

void Sheet::setFormula(Cell cell, const QString& formula)
{
    set(cell, Formula{formula});
}

void Sheet::format(const Range& range, const Format& format)
{
    requireOnSheet(range);
    edits_.formats.emplace_back(range, format);
}

void Sheet::merge(const Range& range)
{
    requireOnSheet(range);
    edits_.merges.push_back(range);
}

void Sheet::drawBorders(const Range& range, const Borders& borders)
{
    requireOnSheet(range);
    // Only the latest entry is compared: Draw_Border_Box and then Draw_Inner_Borders on one range
    // give a single entry with a medium outline and thin row lines, but a call for another range
    // in between starts a new entry.
    if (edits_.borders.empty() || edits_.borders.back().first != range)
        edits_.borders.emplace_back(range, Borders{});
    // A box and then its inner lines reach the office as one change.
    Borders& drawn = edits_.borders.back().second;
    for (const auto line : {&Borders::outline, &Borders::betweenRows, &Borders::betweenColumns}) {
        // A line that this call leaves unset keeps what an earlier call gave it.
        if (borders.*line)
            drawn.*line = borders.*line;
    }
}

void Sheet::setColumnWidth(int column, double width)
{
    requireOnSheet(Cell{1, column});
    edits_.columnWidths[column] = width;
}

void Sheet::wrapAndFitRow(Cell cell)
{
    format(cell, {.wrap = true});
    edits_.cellsToFit.push_back(cell);
}

void Sheet::set(Cell cell, Value value)
{
    requireOnSheet(cell);
    // A second value for a cell replaces the first. The hint at the end makes filling in ascending
    // cell order cheap.
    edits_.values.insert_or_assign(edits_.values.end(), cell, std::move(value));
}

} // namespace orimanta::sheet

namespace orimanta::Function {

void Draw_Border_Box(sheet::Sheet& sheet, const sheet::Range& range)
{
    sheet.drawBorders(range, {.outline = sheet::Line::medium});
}

void Draw_Inner_Borders(sheet::Sheet& sheet, const sheet::Range& range)
{
    sheet.drawBorders(range, {.betweenRows = sheet::Line::thin});
}

} // namespace orimanta::Function
