/*
 * Answers a test's questions about the edits recorded for one sheet. Values are looked up by cell,
 * and asking for the wrong kind fails the test. Formats and borders are replayed in the order they
 * were made, so later settings win where they are set.
 */
#include "sheet_support/memory_office.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orimanta {

void sheet::PrintTo(const Range& range, std::ostream* out)
{
    *out << addressOf(range).toStdString();
}

namespace test {
namespace {

// The failure does not stop the test, so callers turn the missing value into a default: 0 for a
// number, no text for a text.
template <class Kind>
std::optional<Kind> valueAt(const sheet::Edits& edits, const QString& address, const char* kind)
{
    const auto found = edits.values.find(sheet::parseCell(address));
    if (found != edits.values.end() && std::holds_alternative<Kind>(found->second))
        return std::get<Kind>(found->second);
    ADD_FAILURE() << address.toStdString() << " holds no " << kind;
    return std::nullopt;
}

// A setting that the later edit leaves open keeps its earlier value.
template <class T>
void overlay(std::optional<T>& earlier, const std::optional<T>& later)
{
    if (later)
        earlier = later;
}

} // namespace

QString MemorySheet::text(const QString& address) const
{
    return isWritten(address) ? valueAt<QString>(edits, address, "text").value_or("") : "";
}

double MemorySheet::number(const QString& address) const
{
    return valueAt<double>(edits, address, "number").value_or(0);
}

QString MemorySheet::formula(const QString& address) const
{
    return valueAt<sheet::Formula>(edits, address, "formula").value_or(sheet::Formula{}).text;
}

bool MemorySheet::isWritten(const QString& address) const
{
    return edits.values.contains(sheet::parseCell(address));
}

int MemorySheet::lastRow() const
{
    // Takes the row of the last key, which counts on cells being sorted by row before column.
    return edits.values.empty() ? 0 : edits.values.rbegin()->first.row;
}

sheet::Format MemorySheet::formatOf(const QString& address) const
{
    sheet::Format all;
    for (const auto& [range, format] : edits.formats) {
        if (!range.contains(sheet::parseCell(address)))
            continue;
        overlay(all.bold, format.bold);
        overlay(all.italic, format.italic);
        overlay(all.underline, format.underline);
        overlay(all.alignment, format.alignment);
        overlay(all.wrap, format.wrap);
        overlay(all.numberFormat, format.numberFormat);
        // Size changes add up instead of replacing each other: -2 followed by 1 gives -1.
        if (format.fontSizeChange)
            all.fontSizeChange = all.fontSizeChange.value_or(0) + *format.fontSizeChange;
    }
    return all;
}

sheet::Borders MemorySheet::bordersOf(const QString& range) const
{
    sheet::Borders all;
    for (const auto& [drawnOn, borders] : edits.borders) {
        // Only the same range counts. Lines drawn on A6:C8 are not found under A6:C7.
        if (drawnOn != sheet::parseRange(range))
            continue;
        overlay(all.outline, borders.outline);
        overlay(all.betweenRows, borders.betweenRows);
        overlay(all.betweenColumns, borders.betweenColumns);
    }
    return all;
}

bool MemorySheet::isMerged(const QString& range) const
{
    return std::ranges::count(edits.merges, sheet::parseRange(range)) > 0;
}

} // namespace test
} // namespace orimanta
