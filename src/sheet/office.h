#pragma once

#include "sheet/sheet.h"

#include <memory>

// Every call below may throw an Error: officeUnavailable when the office does not start or has gone
// away, fileNotFound for a missing template, ioFailure for a file that cannot be written and
// officeFailure for the rest. Paths are real ones (see realPath).

namespace orimanta::sheet {

/// An open document. It belongs to its application.
class Workbook {
public:
    virtual ~Workbook() = default;

    /// The sheet that was active when the workbook was opened.
    virtual Sheet& sheet() = 0;
    /// A name that the template does not define is an Error.
    virtual Range namedRange(const QString& name) = 0;
    /// Puts a copy of the sheet of `source`, with its formats and page set-up, before the first sheet.
    /// The name is made valid and unique; when it is empty, the source's is taken.
    virtual void copySheetToFront(Workbook& source, const QString& name) = 0;
    /// Names sheet(), before any copy is put beside it. The name is made valid.
    virtual void nameSheet(const QString& name) = 0;
    /// Writes an Excel 97 file. A file of that name is replaced only once the new one is complete.
    virtual void saveAs(const QString& path) = 0;
};

/// The workbooks of one export. They are hidden until `show`; those never shown are closed unsaved
/// when the application is dropped, and those shown stay with the user, even after the program ends.
class Application {
public:
    virtual ~Application() = default;

    /// A new, unsaved workbook made from the template.
    virtual Workbook& openTemplate(const QString& path) = 0;
    /// The template itself, for the user to change.
    virtual void editTemplate(const QString& path) = 0;
    virtual Workbook& addWorkbook() = 0;
    /// Closes it unsaved; the reference is dead afterwards.
    virtual void close(Workbook& workbook) = 0;
    /// Hands every workbook opened so far to the user; references to them are dead afterwards.
    virtual void show() = 0;
};

/// The spreadsheet program. It outlives its applications.
class Office {
public:
    virtual ~Office() = default;

    /// Starts the office unless it is running. Documents use Create_Excel.
    virtual std::unique_ptr<Application> newApplication() = 0;
};

} // namespace orimanta::sheet

namespace orimanta::Команды_для_БД_блюд {

/// A new application. A failed start is tried once more; the second failure is the caller's.
std::unique_ptr<sheet::Application> Create_Excel(sheet::Office& office);

} // namespace orimanta::Команды_для_БД_блюд
