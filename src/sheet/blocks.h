#pragma once

#include "sheet/sheet.h"

#include <set>

// A call to the office costs far more than a cell does, so edits travel in as few pieces as can be.
// `kept` are the cells that hold something of the template and have not been written.

namespace orimanta::sheet {

/// The smallest range that holds every value. There must be one.
Range boundsOf(const std::map<Cell, Value>& values);

/// Ranges that together cover every value and no kept cell. They may overlap.
std::vector<Range> valueBlocks(const std::map<Cell, Value>& values, const std::set<Cell>& kept);

/// One formula that is filled down a column and then taken out of the gaps again.
struct FormulaRun {
    Formula formula;
    Range range;
    std::vector<Range> gaps;
};
std::vector<FormulaRun> formulaRuns(const std::map<Cell, Value>& values, const std::set<Cell>& kept);

/// The formula with addresses in place of offsets, as it reads in that cell.
QString formulaAt(Cell cell, const Formula& formula);

struct FormatGroup {
    Format format;
    std::vector<Range> ranges;
};
/// Equal formats are gathered where that does not change which one wins in a cell.
std::vector<FormatGroup> formatGroups(const std::vector<std::pair<Range, Format>>& formats);

} // namespace orimanta::sheet
