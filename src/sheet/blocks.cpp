/*
 * Gathers edits of single cells into ranges, without calling the office itself. Maps and sets of
 * cells are ordered by row and then by column, and the code leans on that: cells arrive from top
 * to bottom, so a block or run only has to be compared with what came before. Values become
 * rectangles, formulas become runs down one column, and formats become groups whose order matters.
 */
#include "sheet/blocks.h"

#include <QRegularExpression>

#include <algorithm>

namespace orimanta::sheet {
namespace {

/// Sending more empty rows than this is slower than starting another block.
constexpr int longestGap = 20;
/// For each gap the office goes through the whole rest of the run, so the time grows with the square.
constexpr std::size_t mostGapsInRun = 250;

Range including(const Range& range, Cell cell)
{
    return {Cell{std::min(range.first.row, cell.row), std::min(range.first.column, cell.column)},
            Cell{std::max(range.last.row, cell.row), std::max(range.last.column, cell.column)}};
}

bool holdsAny(const Range& range, const std::set<Cell>& cells)
{
    // The bounds only narrow the search. Between B2 and C4 the order also has A3, which is outside
    // the block B2:C4, so each cell found is still checked.
    return std::any_of(cells.lower_bound(range.first), cells.upper_bound(range.last),
                       [&](Cell cell) { return range.contains(cell); });
}

bool overlap(const Range& one, const Range& other)
{
    return one.first.row <= other.last.row && other.first.row <= one.last.row &&
           one.first.column <= other.last.column && other.first.column <= one.last.column;
}

/// Lengthens the run down to the cell, unless it would pass over something or get too many gaps.
bool extend(FormulaRun& run, Cell cell, const std::map<Cell, Value>& values, const std::set<Cell>& kept)
{
    const Cell next{run.range.last.row + 1, cell.column};
    // A run with its full number of gaps can still grow by the cell right below it, which adds
    // none.
    if (next != cell && run.gaps.size() == mostGapsInRun)
        return false;
    for (Cell between = next; between.row < cell.row; ++between.row) {
        // Filling the formula down would overwrite these cells, and clearing the gap afterwards
        // would not bring them back.
        if (values.contains(between) || kept.contains(between))
            return false;
    }
    // The run is changed only after all checks, so a refusal leaves it as it was.
    if (next != cell)
        run.gaps.emplace_back(next, Cell{cell.row - 1, cell.column});
    run.range.last = cell;
    return true;
}

/// The group that may take the range: no group after it touches these cells.
FormatGroup* groupFor(std::vector<FormatGroup>& groups, const Range& range, const Format& format)
{
    // A change of size starts from each range's own size.
    if (format.fontSizeChange)
        return nullptr;
    // Searches from the newest group back and stops at the first that has this format or touches
    // the range. With A1 bold, then A1:B1 not bold, then A1 bold again, the search stops at the
    // second group, so the third format starts a new one; in the first it would be overridden by
    // the second.
    const auto last = std::find_if(groups.rbegin(), groups.rend(), [&](const FormatGroup& group) {
        return group.format == format ||
               std::ranges::any_of(group.ranges, [&](const Range& other) { return overlap(range, other); });
    });
    return last != groups.rend() && last->format == format ? &*last : nullptr;
}

} // namespace

Range boundsOf(const std::map<Cell, Value>& values)
{
    Range bounds = values.begin()->first;
    for (const auto& [cell, value] : values)
        bounds = including(bounds, cell);
    return bounds;
}

std::vector<Range> valueBlocks(const std::map<Cell, Value>& values, const std::set<Cell>& kept)
{
    std::vector<Range> blocks;
    for (const auto& [cell, value] : values) {
        // A block that ends in row 5 may take a cell in row 25 but not one in row 26.
        const bool isNear = !blocks.empty() && cell.row - blocks.back().last.row <= longestGap;
        // The whole enlarged rectangle is tested, since growing by one cell can take in others.
        // Empty cells may be taken in, kept ones may not.
        if (isNear && !holdsAny(including(blocks.back(), cell), kept))
            blocks.back() = including(blocks.back(), cell);
        else
            blocks.emplace_back(cell);
    }
    return blocks;
}

std::vector<FormulaRun> formulaRuns(const std::map<Cell, Value>& values, const std::set<Cell>& kept)
{
    std::vector<FormulaRun> runs;
    // Holds indexes, because runs moves its elements as it grows. Cells come row by row, so the
    // runs of several columns grow by turns.
    std::map<int, size_t> lastRunOfColumn;
    for (const auto& [cell, value] : values) {
        const auto* formula = std::get_if<Formula>(&value);
        if (!formula)
            continue;
        const auto last = lastRunOfColumn.find(cell.column);
        // The formulas are compared first, because extend() changes the run when it succeeds.
        if (last != lastRunOfColumn.end() && runs[last->second].formula == *formula &&
            extend(runs[last->second], cell, values, kept))
            continue;
        lastRunOfColumn[cell.column] = runs.size();
        runs.push_back({*formula, cell});
    }
    return runs;
}

// Offsets count from the given cell: in B5, R[-1]C[2] becomes D4. A part without brackets captures
// nothing, which reads as 0, so RC is B5 itself. An offset that leads off the sheet throws.
QString formulaAt(Cell cell, const Formula& formula)
{
    static const QRegularExpression offsets(R"(\bR(?:\[(-?\d+)\])?C(?:\[(-?\d+)\]|\b))");
    QString text;
    qsizetype done = 0;
    for (const auto& match : offsets.globalMatch(formula.text)) {
        const Cell target{cell.row + match.captured(1).toInt(), cell.column + match.captured(2).toInt()};
        requireOnSheet(target);
        text += formula.text.mid(done, match.capturedStart() - done) + addressOf(target);
        done = match.capturedEnd();
    }
    // What follows the last match, or the whole text when there was none.
    return text + formula.text.mid(done);
}

std::vector<FormatGroup> formatGroups(const std::vector<std::pair<Range, Format>>& formats)
{
    std::vector<FormatGroup> groups;
    for (const auto& [range, format] : formats) {
        if (FormatGroup* group = groupFor(groups, range, format))
            group->ranges.push_back(range);
        else
            groups.push_back({format, {range}});
    }
    return groups;
}

} // namespace orimanta::sheet
