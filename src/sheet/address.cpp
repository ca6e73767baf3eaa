/*
 * Converts between addresses as text and cells as numbers. The patterns limit the form and length
 * of what is parsed, and isOnSheet() then checks the numbers against the size of the sheet, so a
 * parsed cell or column always lies on it. Cells built by arithmetic have to go through
 * requireOnSheet() instead.
 */
#include "sheet/address.h"

#include "error.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace orimanta::sheet {
namespace {

constexpr int lastRow = 1'048'576;
constexpr int lastColumn = 1024;
constexpr int letterCount = 26;

// Counts in base 26 with digits from 1 to 26: "AB" is 1 * 26 + 2 = 28. Callers pass one to three
// Latin letters or an empty text, which gives 0.
int columnNumber(const QString& letters)
{
    int number = 0;
    for (const QChar letter : letters.toUpper())
        number = number * letterCount + (letter.unicode() - 'A' + 1);
    return number;
}

std::optional<Cell> readCell(QStringView address)
{
    static const QRegularExpression form(R"(^\$?([A-Za-z]{1,3})\$?([0-9]{1,7})$)");
    const auto match = form.match(address.trimmed().toString());
    // Without a match both captures are empty and the cell becomes row 0, column 0, which
    // isOnSheet() turns down.
    const Cell cell{match.captured(2).toInt(), columnNumber(match.captured(1))};
    return isOnSheet(cell) ? std::optional(cell) : std::nullopt;
}

Error badAddress(QStringView address)
{
    return {ErrorCode::officeFailure, QString("Неверный адрес ячейки: \"%1\"").arg(address)};
}

} // namespace

// Rows and columns are sorted separately, so A3 with C1 gives A1:C3 too.
Range::Range(Cell one, Cell other)
    : first{std::min(one.row, other.row), std::min(one.column, other.column)},
      last{std::max(one.row, other.row), std::max(one.column, other.column)}
{
}

Range Range::wholeColumn(int column)
{
    return {Cell{1, column}, Cell{lastRow, column}};
}

bool Range::contains(Cell cell) const
{
    return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column &&
           cell.column <= last.column;
}

Cell parseCell(QStringView address)
{
    if (const auto cell = readCell(address))
        return *cell;
    throw badAddress(address);
}

int parseColumn(QStringView column)
{
    static const QRegularExpression letters("^[A-Za-z]{1,3}$");
    const QString text = column.trimmed().toString();
    // Text that is neither letters nor a number becomes 0 and fails the check below, as does
    // "AMK", which is 1025.
    const int number = letters.match(text).hasMatch() ? columnNumber(text) : text.toInt();
    if (!isOnSheet({1, number}))
        throw Error(ErrorCode::officeFailure, QString("Неверный адрес столбца: \"%1\"").arg(column));
    return number;
}

bool isOnSheet(Cell cell)
{
    return cell.row >= 1 && cell.row <= lastRow && cell.column >= 1 && cell.column <= lastColumn;
}

void requireOnSheet(const Range& range)
{
    for (const Cell corner : {range.first, range.last}) {
        // The message gives numbers, since a column below 1 has no letters.
        if (!isOnSheet(corner))
            throw badAddress(QString("строка %1, столбец %2").arg(corner.row).arg(corner.column));
    }
}

QString columnLetters(int column)
{
    QString letters;
    // There is no digit for zero, hence the - 1: 28 gives B and leaves 1, which gives A, so "AB";
    // 26 gives Z and leaves 0.
    for (; column > 0; column = (column - 1) / letterCount)
        letters.prepend(QChar('A' + (column - 1) % letterCount));
    return letters;
}

QString addressOf(const Range& range)
{
    const auto text = [](Cell cell) { return columnLetters(cell.column) + QString::number(cell.row); };
    return range.first == range.last ? text(range.first) : text(range.first) + ':' + text(range.last);
}

} // namespace orimanta::sheet
