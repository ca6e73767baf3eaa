/*
 * Stands in for the office in tests by writing down what the code under test does. MemoryOffice
 * owns a record for each workbook opened, and an application holds OpenWorkbook objects that refer
 * to those records and collect edits in a sheet of their own. Showing or saving copies the edits
 * into the record, where a test reads them. Opening, copying, saving, showing and starting call
 * beforeStep first, so a failure injected there leaves the records as they were.
 */
#include "sheet_support/memory_office.h"

#include "error.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <list>

namespace orimanta::test {
namespace {

using State = MemoryWorkbook::State;
using Step = MemoryOffice::Step;

class OpenWorkbook final : public sheet::Workbook {
public:
    OpenWorkbook(MemoryOffice& office, MemoryWorkbook& record) : office_(office), record_(record) {}
    ~OpenWorkbook() override
    {
        // A workbook destroyed after show() keeps its state, so only those never shown count as
        // closed.
        if (record_.state == State::hidden)
            record_.state = State::closed;
    }

    sheet::Sheet& sheet() override { return sheet_; }

    sheet::Range namedRange(const QString& name) override
    {
        if (!office_.definedNames.contains(name))
            throw Error(ErrorCode::officeFailure, "В шаблоне не определено имя " + name);
        return sheet::parseRange(office_.definedNames.at(name));
    }

    void copySheetToFront(Workbook& source, const QString& name) override
    {
        office_.beforeStep(Step::copy);
        // Copies go to the front, so the workbook's own sheet stays last. That is why the other
        // methods write to back().
        record_.sheets.push_front({name.isEmpty() ? "Лист1" : name, source.sheet().edits()});
    }

    void nameSheet(const QString& name) override { record_.sheets.back().name = name; }

    void saveAs(const QString& path) override
    {
        office_.beforeStep(Step::save);
        // Opening for writing creates the file or empties an existing one, and the temporary
        // closes it at once.
        if (!QFile(path).open(QIODevice::WriteOnly))
            throw Error(ErrorCode::ioFailure, "Не удалось сохранить файл " + path);
        record_.sheets.back().edits = sheet_.edits();
        record_.savedAs = path;
    }

    void show()
    {
        record_.sheets.back().edits = sheet_.edits();
        record_.state = State::shown;
    }

private:
    MemoryOffice& office_;
    MemoryWorkbook& record_;
    sheet::Sheet sheet_;
};

class MemoryApplication final : public sheet::Application {
public:
    explicit MemoryApplication(MemoryOffice& office) : office_(office), number_(++office.applications) {}

    sheet::Workbook& openTemplate(const QString& path) override { return open(path, false); }
    void editTemplate(const QString& path) override { open(path, true); }
    sheet::Workbook& addWorkbook() override { return open({}, false); }

    void close(sheet::Workbook& workbook) override
    {
        open_.remove_if([&](const OpenWorkbook& one) { return &one == &workbook; });
    }

    void show() override
    {
        office_.beforeStep(Step::show);
        for (OpenWorkbook& workbook : open_)
            workbook.show();
        // The records are marked as shown by now, so destroying the workbooks does not close them.
        open_.clear();
    }

private:
    sheet::Workbook& open(const QString& path, bool isTemplateItself)
    {
        office_.beforeStep(Step::open);
        // The workbook keeps a reference to its record, which holds because a deque does not move
        // its elements when one is added at the end.
        office_.workbooks.push_back({number_, path, isTemplateItself});
        return open_.emplace_back(office_, office_.workbooks.back());
    }

    MemoryOffice& office_;
    int number_;
    std::list<OpenWorkbook> open_;
};

} // namespace

std::unique_ptr<sheet::Application> MemoryOffice::newApplication()
{
    beforeStep(Step::start);
    return std::make_unique<MemoryApplication>(*this);
}

std::vector<MemoryWorkbook> MemoryOffice::shown() const
{
    std::vector<MemoryWorkbook> found;
    std::ranges::copy_if(workbooks, std::back_inserter(found),
                         [](const MemoryWorkbook& one) { return one.state == State::shown; });
    return found;
}

const MemorySheet& MemoryOffice::shownSheet() const
{
    const auto count = std::ranges::count(workbooks, State::shown, &MemoryWorkbook::state);
    if (count != 1)
        throw std::logic_error(std::to_string(count) + " workbooks are shown, not one");
    return std::ranges::find(workbooks, State::shown, &MemoryWorkbook::state)->sheet();
}

void MemoryOffice::fail(Step step, int times, int after)
{
    beforeStep = [=](Step current) mutable {
        // The order of the conditions matters: `times` is not touched until `after` has run out.
        // With times = 1 and after = 2, two calls pass, the third throws and the fourth passes
        // again.
        if (current == step && after-- <= 0 && times-- > 0)
            throw Error(ErrorCode::officeUnavailable, "LibreOffice не отвечает");
    };
}

} // namespace orimanta::test
