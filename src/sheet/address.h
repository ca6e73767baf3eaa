#pragma once

#include <QString>

#include <compare>

namespace orimanta::sheet {

/// Rows and columns count from 1.
struct Cell {
    int row = 1;
    int column = 1;

    auto operator<=>(const Cell&) const = default; // NOLINT(modernize-use-nullptr): a false alarm.
};

/// A block of cells. A single cell converts to it.
struct Range {
    Range(Cell cell) : first(cell), last(cell) {}
    /// Any two opposite corners.
    Range(Cell one, Cell other);
    static Range wholeColumn(int column);

    int rowCount() const { return last.row - first.row + 1; }
    int columnCount() const { return last.column - first.column + 1; }
    bool contains(Cell cell) const;
    bool operator==(const Range&) const = default;

    Cell first; ///< Top left.
    Cell last;  ///< Bottom right.
};

bool isOnSheet(Cell cell);

// Addresses come from the settings, so all of these throw an Error that quotes the bad one.

/// "D1", "d1" or "$D$1".
Cell parseCell(QStringView address);
/// Letters ("J") or a number ("10").
int parseColumn(QStringView column);
void requireOnSheet(const Range& range);

QString columnLetters(int column);
/// "D1" or "A1:C3".
QString addressOf(const Range& range);

} // namespace orimanta::sheet
