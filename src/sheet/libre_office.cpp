/*
 * Opens, holds and shows workbooks of LibreOffice Calc. LibreOffice makes a Connection on first
 * use and shares it with each CalcApplication, which keeps its workbooks in a list until they are
 * closed or shown. Templates to be edited are only noted down and are opened at the end of show(),
 * after the workbooks.
 */
#include "sheet/libre_office.h"

#include "sheet/uno/calc_workbook.h"
#include "sheet/uno/files.h"

#include <list>

namespace orimanta::sheet {
namespace {

class CalcApplication final : public Application {
public:
    explicit CalcApplication(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

    Workbook& openTemplate(const QString& path) override
    {
        requireTemplate(path);
        return open("Не удалось открыть шаблон " + path, fileUrl(path),
                    {{"FilterName", any(templateFilter)}, {"AsTemplate", any(true)}});
    }

    void editTemplate(const QString& path) override
    {
        requireTemplate(path);
        templatesToEdit_ << path;
    }

    Workbook& addWorkbook() override { return open("Не удалось создать книгу", "private:factory/scalc", {}); }

    void close(Workbook& workbook) override
    {
        // The workbook is found by its address and destroyed here, so the caller's reference is
        // dead afterwards.
        workbooks_.remove_if([&](const CalcWorkbook& one) { return &one == &workbook; });
    }

    void show() override
    {
        // Nothing appears unless everything could be written.
        for (CalcWorkbook& workbook : workbooks_)
            workbook.prepareToShow();
        // Each workbook leaves the list only after it was shown. If one throws, it and those
        // behind it are still held.
        for (; !workbooks_.empty(); workbooks_.pop_front())
            workbooks_.front().show();
        // The list is emptied before the first template opens, so a failure does not make a later
        // show() open them again.
        for (const QString& path : std::exchange(templatesToEdit_, {}))
            showTemplate(path);
    }

private:
    Workbook& open(const QString& failure, const QString& url, Properties arguments)
    {
        return workbooks_.emplace_back(*connection_, failure, url, std::move(arguments));
    }

    // It is loaded in view from the start: the office then raises the window that has it open already.
    void showTemplate(const QString& path)
    {
        connection_->call("Не удалось открыть шаблон " + path, [&] {
            // With AsTemplate false the template file itself is opened; openTemplate() passes true
            // and gets a new workbook based on it.
            connection_->bridge().openInView(
                fileUrl(path), {{"FilterName", any(templateFilter)}, {"AsTemplate", any(false)}});
        });
    }

    // Declared before workbooks_ so that it is destroyed after them: each workbook is built on a
    // reference to this connection.
    std::shared_ptr<Connection> connection_;
    // A list, because open() hands out references that must stay good while other workbooks are
    // added or removed.
    std::list<CalcWorkbook> workbooks_;
    QStringList templatesToEdit_;
};

} // namespace

LibreOffice::LibreOffice(Options options) : options_(std::move(options)) {}

std::unique_ptr<Application> LibreOffice::newApplication()
{
    return std::make_unique<CalcApplication>(connection());
}

void LibreOffice::convertToTemplate(const QString& sourcePath, const QString& templatePath)
{
    // The connection_ member keeps the object alive for source after the returned pointer is gone.
    CalcWorkbook source(*connection(), "Не удалось открыть файл " + sourcePath, fileUrl(sourcePath),
                        {{"FilterName", any("OpenDocument Spreadsheet Flat XML")}, {"ReadOnly", any(true)}});
    source.store(templatePath, templateFilter);
}

// A dead connection is replaced only here; applications made earlier keep the old one. If making
// the new one throws, connection_ stays empty and the next call tries again.
std::shared_ptr<Connection> LibreOffice::connection()
{
    if (connection_ && !connection_->isAlive())
        connection_.reset();
    if (!connection_)
        connection_ = std::make_shared<Connection>(options_);
    return connection_;
}

} // namespace orimanta::sheet
