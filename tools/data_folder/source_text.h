#pragma once

#include "error.h"

#include <QDate>
#include <QStringList>

#include <map>
#include <vector>

namespace orimanta::data {

/// The whole of a UTF-8 file.
QString readText(const QString& file);

/// A line of a source text, split into cells. It knows where it stands, so that every fault can say so.
class SourceLine {
public:
    SourceLine(QString file, int number, const QString& text, QChar separator);

    [[noreturn]] void fail(const QString& reason) const;
    void requireCells(qsizetype count) const;

    bool indented() const { return indented_; }
    const QStringList& cells() const { return cells_; }

    /// Not empty.
    const QString& name(int cell) const;
    double number(int cell) const;
    double positive(int cell) const;
    /// From 0 to 100.
    double percent(int cell) const;
    QDate date(int cell) const;

private:
    QString file_;
    int number_;
    bool indented_;
    QStringList cells_;
};

/// The lines that are neither empty nor comments.
std::vector<SourceLine> readLines(const QString& file, QChar separator);
/// The rows of a tab-separated table whose first line must name exactly these columns.
std::vector<SourceLine> readTable(const QString& file, const QStringList& columns);

/// What a source has defined, for later lines to refer to by name.
template <typename T>
class Names {
public:
    explicit Names(QString kind) : kind_(std::move(kind)) {}

    void define(const SourceLine& line, int cell, T value)
    {
        if (!values_.emplace(line.name(cell), std::move(value)).second)
            line.fail(QString("%1 «%2» уже есть").arg(kind_, line.name(cell)));
    }

    bool has(const QString& name) const { return values_.contains(name); }

    const T& find(const SourceLine& line, int cell) const
    {
        if (!has(line.name(cell)))
            line.fail(QString("%1 «%2» нигде не значится").arg(kind_, line.name(cell)));
        return values_.at(line.name(cell));
    }

private:
    QString kind_;
    std::map<QString, T> values_;
};

} // namespace orimanta::data
