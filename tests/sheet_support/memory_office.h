#pragma once

#include "sheet/office.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <ostream>

namespace orimanta::sheet {
/// A cell or "A1:C3".
inline Range parseRange(QStringView address)
{
    const auto corners = address.split(':');
    return {parseCell(corners.first()), parseCell(corners.last())};
}

void PrintTo(const Range& range, std::ostream* out);
} // namespace orimanta::sheet

namespace orimanta::test {

/// What a document wrote into one sheet. Addresses are "B7" or "A8:L12".
struct MemorySheet {
    /// "" for a cell that was not written. A cell of another kind fails the test.
    QString text(const QString& address) const;
    double number(const QString& address) const;
    QString formula(const QString& address) const;
    bool isWritten(const QString& address) const;
    int lastRow() const;

    /// All formats that cover the cell, later ones over earlier ones.
    sheet::Format formatOf(const QString& address) const;
    /// All lines drawn on exactly this range.
    sheet::Borders bordersOf(const QString& range) const;
    bool isMerged(const QString& range) const;

    QString name;
    sheet::Edits edits;
};

struct MemoryWorkbook {
    enum class State { hidden, shown, closed };

    const MemorySheet& sheet() const { return sheets.front(); }

    int application = 0;  ///< Counted from 1.
    QString templatePath; ///< Empty for a blank workbook.
    bool isTemplateItself = false;
    State state = State::hidden;
    QString savedAs;
    /// Like the real office, it has the edits once the workbook is shown, saved or copied.
    std::deque<MemorySheet> sheets{{"Лист1"}};
};

/// An office that only remembers. It reads no template; a saved file is created, but empty.
class MemoryOffice final : public sheet::Office {
public:
    enum class Step { start, open, copy, save, show };

    std::unique_ptr<sheet::Application> newApplication() override;

    std::vector<MemoryWorkbook> shown() const;
    /// The sheet of the one shown workbook; throws when there are more or none.
    const MemorySheet& shownSheet() const;
    /// Makes that step throw an Error `times` times, after it has succeeded `after` times.
    void fail(Step step, int times = 1, int after = 0);

    /// The names that every template defines: {"Дата_Яч", "B2"}.
    std::map<QString, QString> definedNames;
    /// Called before each step; may throw.
    std::function<void(Step)> beforeStep = [](Step) {};

    int applications = 0;
    std::deque<MemoryWorkbook> workbooks; ///< Every one that was opened, in that order.
};

} // namespace orimanta::test
