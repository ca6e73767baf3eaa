/*
 * Writes how the cells look: column widths, then formats, merges and borders. Formats arrive in
 * groups of ranges that share one, and each group is written by a single call with only the
 * properties that are set. Formats that can't alter a row's height are written within
 * withoutMeasuringRows. Borders come last, with a further step for merged cells at the right edge
 * of an outline.
 */
#include "sheet/blocks.h"
#include "sheet/uno/calc_sheet.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/util/XMergeable.hpp>

namespace orimanta::sheet {
namespace {

// Lengths are in hundredths of a millimetre. The lines are those that Excel calls thin and medium.
constexpr int thinLine = 26;
constexpr int mediumLine = 62;
constexpr double digitWidth = 196;

// Whatever is neither centred nor left goes to the right.
css::table::CellHoriJustify justificationOf(Alignment alignment)
{
    if (alignment == Alignment::center)
        return css::table::CellHoriJustify_CENTER;
    return alignment == Alignment::left ? css::table::CellHoriJustify_LEFT
                                        : css::table::CellHoriJustify_RIGHT;
}

// Compares the format with one that has the same alignment and number format and nothing else. So
// a format with centring alone gives false, and one with bold as well gives true. A field added to
// Format counts as changing the height until it is named here.
bool mayChangeHeight(const Format& format)
{
    return format != Format{.alignment = format.alignment, .numberFormat = format.numberFormat};
}

void writeFormat(const CalcSheet& sheet, const FormatGroup& group)
{
    using namespace css::awt;
    const Format& format = group.format;
    Properties properties;
    // A field that isn't set is left out, so the cells keep what they have; one set to false is
    // written as the plain look.
    if (format.bold)
        properties["CharWeight"] = any(*format.bold ? FontWeight::BOLD : FontWeight::NORMAL);
    if (format.italic)
        properties["CharPosture"] = any(*format.italic ? FontSlant_ITALIC : FontSlant_NONE);
    if (format.underline)
        properties["CharUnderline"] = any(*format.underline ? FontUnderline::SINGLE : FontUnderline::NONE);
    if (format.fontSizeChange) {
        // The change is relative but the office takes a size, so the first cell of the group is
        // measured for all of them. If it has 11, a change of -2 gives 9 to every cell of the
        // group, whatever each had before. A size of 2 with -5 would give -3 and is held at 1. The
        // group must have at least one range.
        const auto size =
            property(cellsOf(sheet.cells, group.ranges.front().first), "CharHeight").get<float>();
        properties["CharHeight"] = any(std::max(1.0F, size + static_cast<float>(*format.fontSizeChange)));
    }
    if (format.alignment)
        properties["HoriJustify"] = any(justificationOf(*format.alignment));
    if (format.wrap)
        properties["IsTextWrapped"] = any(*format.wrap);
    // The code is added to the document's formats first, as the property takes a key.
    if (format.numberFormat)
        properties["NumberFormat"] = any(russianNumberFormat(sheet.document, *format.numberFormat));
    setProperties(sheet.cellsIn(group.ranges), properties);
}

// No line gives a thin one as well, which does no harm as writeBorders marks it as not valid.
css::table::BorderLine2 lineOf(std::optional<Line> line)
{
    css::table::BorderLine2 border;
    border.LineStyle = css::table::BorderLineStyle::SOLID;
    border.LineWidth = line == Line::medium ? mediumLine : thinLine;
    return border;
}

void writeBorders(const CalcSheet& sheet, const Range& range, const Borders& borders)
{
    // The office uses only the lines marked as valid and leaves the others as they are. So borders
    // without an outline change the inner lines alone.
    css::table::TableBorder2 table;
    table.TopLine = table.BottomLine = table.LeftLine = table.RightLine = lineOf(borders.outline);
    table.IsTopLineValid = table.IsBottomLineValid = table.IsLeftLineValid = table.IsRightLineValid =
        borders.outline.has_value();
    table.HorizontalLine = lineOf(borders.betweenRows);
    table.IsHorizontalLineValid = borders.betweenRows.has_value();
    table.VerticalLine = lineOf(borders.betweenColumns);
    table.IsVerticalLineValid = borders.betweenColumns.has_value();
    setProperty(cellsOf(sheet.cells, range), "TableBorder2", any(table));
}

/// A merged cell shows the lines of its first cell only, which an outline round its last column misses.
void closeMergedCells(const CalcSheet& sheet, const Range& range, Line outline,
                      const std::vector<Range>& merges)
{
    std::vector<Range> firstCells;
    for (const Range& merged : merges) {
        // With an outline round columns 2 to 4, a merge of columns 3 and 4 ends at its edge, so
        // the cell in column 3 gets the right line. A merge of columns 2 and 3 ends short of it
        // and is passed over, as is one that ends below or above the range.
        if (merged.last.column == range.last.column && range.contains(merged.last))
            firstCells.emplace_back(merged.first);
    }
    if (!firstCells.empty())
        setProperty(sheet.cellsIn(firstCells), "RightBorder2", any(lineOf(outline)));
}

} // namespace

void writeLook(const CalcSheet& sheet, const Edits& edits)
{
    // Widths go first because wrapped text takes more lines in a narrower column, and rows
    // measured during the formatting should see the final width.
    for (const auto& [column, width] : edits.columnWidths) {
        const auto columns =
            as<css::table::XColumnRowRange>(cellsOf(sheet.cells, Cell{1, column}))->getColumns();
        // The width is given in digits: 10 becomes 1960, which is 19.6 mm.
        setProperty(columns, "Width", any(qRound(width * digitWidth)));
    }
    for (const FormatGroup& group : formatGroups(edits.formats)) {
        // Bold, size or wrapping may need a taller row, so these formats are written with the
        // measuring left on.
        if (mayChangeHeight(group.format))
            writeFormat(sheet, group);
        else
            sheet.withoutMeasuringRows([&] { writeFormat(sheet, group); });
    }
    for (const Range& range : edits.merges)
        as<css::util::XMergeable>(cellsOf(sheet.cells, range))->merge(true);
    for (const auto& [range, borders] : edits.borders) {
        writeBorders(sheet, range, borders);
        if (borders.outline)
            closeMergedCells(sheet, range, *borders.outline, edits.merges);
    }
}

} // namespace orimanta::sheet
