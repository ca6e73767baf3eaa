/*
 * Writes numbers, texts and formulas in as few calls as it can. First it finds the filled cells
 * that the values don't mention; the division into blocks and runs is given these, so as to spare
 * them. Blocks of plain data are written whole, with blanks where formulas belong, and the
 * formulas follow by filling columns downwards. Values must therefore be written before formulas,
 * or the blanks would wipe them out.
 */
#include "sheet/blocks.h"
#include "sheet/uno/calc_sheet.h"

#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XCellSeries.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>

namespace orimanta::sheet {
namespace {

namespace Flags = css::sheet::CellFlags;
using Values = std::map<Cell, Value>;

std::set<Cell> keptCells(const CalcSheet& sheet, const Values& values)
{
    // A cell with nothing but a note counts as filled, while one with nothing but a format
    // doesn't.
    constexpr auto anything =
        Flags::VALUE | Flags::DATETIME | Flags::STRING | Flags::FORMULA | Flags::ANNOTATION;
    // Only the rectangle round the values is searched, so there must be at least one value;
    // writeValues sees to that.
    const auto bounds = as<css::sheet::XCellRangesQuery>(cellsOf(sheet.cells, boundsOf(values)));
    const auto filled = bounds->queryContentCells(anything)->getRangeAddresses();

    std::set<Cell> kept;
    for (const auto& address : filled) {
        const Range range = fromUno(address);
        for (int row = range.first.row; row <= range.last.row; ++row) {
            for (int column = range.first.column; column <= range.last.column; ++column) {
                // A cell that is to be written anyway needs no sparing.
                if (!values.contains({row, column}))
                    kept.insert({row, column});
            }
        }
    }
    return kept;
}

/// An empty text leaves the cell empty, which a formula's is until its column is filled.
Any dataOf(const Value& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return any(*number);
    const auto* text = std::get_if<QString>(&value);
    return any(text ? *text : QString());
}

void writeBlock(const CalcSheet& sheet, const Range& block, const Values& values)
{
    const std::vector blanks(block.columnCount(), any(QString()));
    // The rows begin as shared copies of one blank row. getArray() gives a row its own storage
    // before it is changed, so the others stay blank.
    std::vector rows(block.rowCount(), sequenceOf(blanks));
    const auto end = values.upper_bound(block.last);
    // What lies between the two corners in the map's order may include cells beside the block, so
    // each is tested.
    for (auto entry = values.lower_bound(block.first); entry != end; ++entry) {
        const auto& [cell, value] = *entry;
        // Places count from the block's first cell: in a block from row 5, column 2, the cell at
        // row 6, column 4 goes into row 1, place 2.
        if (block.contains(cell))
            rows[cell.row - block.first.row].getArray()[cell.column - block.first.column] = dataOf(value);
    }
    // This overwrites the whole block, and a cell without a value is emptied. A cell to be kept
    // must therefore lie in no block.
    as<css::sheet::XCellRangeData>(cellsOf(sheet.cells, block))->setDataArray(sequenceOf(rows));
}

void writeRun(const CalcSheet& sheet, const FormulaRun& run)
{
    const auto cells = cellsOf(sheet.cells, run.range);
    // The formula is written out for the first cell alone. The fill then shifts its relative
    // references row by row, as =A1*2 becomes =A2*2 one row down, at the cost of one call for the
    // whole column.
    cells->getCellByPosition(0, 0)->setFormula(toUno(formulaAt(run.range.first, run.formula)));
    if (run.range.rowCount() > 1)
        as<css::sheet::XCellSeries>(cells)->fillAuto(css::sheet::FillDirection_TO_BOTTOM, 1);
    // The fill runs through the gaps as well, so the formulas it put there are taken out again.
    if (!run.gaps.empty())
        as<css::sheet::XSheetOperation>(sheet.cellsIn(run.gaps))->clearContents(Flags::FORMULA);
}

} // namespace

void writeValues(const CalcSheet& sheet, const Values& values)
{
    if (values.empty())
        return;
    const std::set<Cell> kept = keptCells(sheet, values);
    for (const Range& block : valueBlocks(values, kept))
        writeBlock(sheet, block, values);

    const std::vector<FormulaRun> runs = formulaRuns(values, kept);
    if (runs.empty())
        return;
    sheet.withoutMeasuringRows([&] {
        for (const FormulaRun& run : runs)
            writeRun(sheet, run);
    });
}

} // namespace orimanta::sheet
