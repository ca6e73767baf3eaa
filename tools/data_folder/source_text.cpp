/*
 * Reads source texts and turns them into checked values. A file is decoded as a whole, cut into
 * lines and then into trimmed cells; a table also has its header compared and each row's width
 * checked. Cells stay text until an accessor converts them, and a bad one throws an Error naming
 * file and line.
 */
#include "data_folder/source_text.h"

#include "util/regional.h"

#include <QFile>
#include <QStringDecoder>

namespace orimanta::data {

QString readText(const QString& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw Error(ErrorCode::fileNotFound, "Не удалось прочитать файл " + file);
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(source.readAll());
    // Assigning to the QString is what runs the decoder, so the error flag means something only
    // after that.
    if (decode.hasError())
        throw Error(ErrorCode::invalidArgument, file + ": текст должен быть в кодировке UTF-8");
    return text;
}

// The text must not be empty, because its first character is read; readLines skips blank lines
// before it gets here. Indentation is taken from the raw text, since trimming the cells loses it.
SourceLine::SourceLine(QString file, int number, const QString& text, QChar separator)
    : file_(std::move(file)), number_(number), indented_(text.front().isSpace()),
      cells_(text.split(separator))
{
    for (QString& cell : cells_)
        cell = cell.trimmed();
}

void SourceLine::fail(const QString& reason) const
{
    throw Error(ErrorCode::invalidArgument,
                QString("%1:%2: %3").arg(file_, QString::number(number_), reason));
}

void SourceLine::requireCells(qsizetype count) const
{
    if (cells_.size() != count)
        fail(QString("значений в строке %1, а должно быть %2").arg(cells_.size()).arg(count));
}

const QString& SourceLine::name(int cell) const
{
    // The index is not checked here, so call requireCells first when a line's width is uncertain.
    const QString& text = cells_[cell];
    if (text.isEmpty())
        fail("пропущено название");
    // Dish bases hold only this code page; any other character would silently become "?".
    if (fromWindows1251(toWindows1251(text)) != text)
        fail(QString("в названии «%1» есть знаки не из кодировки Windows-1251").arg(text));
    return text;
}

double SourceLine::number(int cell) const
{
    const std::optional<double> value = parseNumber(cells_[cell]);
    if (!value)
        fail(QString("«%1» не число").arg(cells_[cell]));
    return *value;
}

double SourceLine::positive(int cell) const
{
    const double value = number(cell);
    if (value <= 0)
        fail(QString("число %1 должно быть больше нуля").arg(cells_[cell]));
    return value;
}

double SourceLine::percent(int cell) const
{
    const double value = number(cell);
    if (value < 0 || value > 100)
        fail(QString("число %1 должно быть от 0 до 100").arg(cells_[cell]));
    return value;
}

QDate SourceLine::date(int cell) const
{
    const std::optional<QDateTime> moment = parseDate(cells_[cell]);
    if (!moment)
        fail(QString("«%1» не дата").arg(cells_[cell]));
    return moment->date();
}

std::vector<SourceLine> readLines(const QString& file, QChar separator)
{
    std::vector<SourceLine> lines;
    int number = 0;
    for (const QString& text : readText(file).split('\n')) {
        // Skipped lines count too: after a comment and a blank line, the header is number 3, as in
        // an editor.
        ++number;
        const QStringView content = QStringView(text).trimmed();
        if (!content.isEmpty() && !content.startsWith('#'))
            lines.emplace_back(file, number, text, separator);
    }
    // Thanks to this check, readTable can take the front row unconditionally.
    if (lines.empty())
        throw Error(ErrorCode::invalidArgument, file + ": файл пуст");
    return lines;
}

std::vector<SourceLine> readTable(const QString& file, const QStringList& columns)
{
    std::vector<SourceLine> rows = readLines(file, '\t');
    if (rows.front().cells() != columns)
        rows.front().fail("столбцы должны быть такими: " + columns.join(", "));
    rows.erase(rows.begin());
    // A trailing tab adds an empty cell, so "a\tb\t" has three cells and fails in a table of two
    // columns.
    for (const SourceLine& row : rows)
        row.requireCells(columns.size());
    return rows;
}

} // namespace orimanta::data
