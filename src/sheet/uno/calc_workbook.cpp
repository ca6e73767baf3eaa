/*
 * Keeps one hidden office document in step with the edits collected in its Sheet. The constructor
 * opens the document and takes its active sheet; edits then wait in memory until flush writes
 * them, which happens before saving, showing or being copied into another workbook. Talk with the
 * office runs inside the connection's call or attempt, so its exceptions come out as an Error or
 * are dropped. Showing takes two steps: prepareToShow must come before show, which writes no edits
 * itself.
 */
#include "sheet/uno/calc_workbook.h"

#include "error.h"
#include "sheet/sheet_name.h"
#include "sheet/uno/files.h"

#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeReferrer.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets2.hpp>

namespace orimanta::sheet {
namespace {

using css::sheet::XSpreadsheetDocument;

/// A name may belong to the sheet or to the whole document.
std::optional<Range> findName(const Object& owner, const QString& name)
{
    const auto names = as<css::container::XNameAccess>(property(owner, "NamedRanges"));
    if (!names->hasByName(toUno(name)))
        return std::nullopt;
    // A name can also stand for a constant or a formula. It then has no cells and counts as not
    // defined.
    const auto cells = as<css::sheet::XCellRangeReferrer>(names->getByName(toUno(name)))->getReferredCells();
    if (!cells.is())
        return std::nullopt;
    return fromUno(as<css::sheet::XCellRangeAddressable>(cells)->getRangeAddress());
}

void copyToFront(const CalcSheet& source, const Object& document, const QString& wantedName)
{
    const auto sheets = as<css::sheet::XSpreadsheets2>(as<XSpreadsheetDocument>(document)->getSheets());
    // Read before the import, so that the copy's own provisional name is not among those taken. A
    // source sheet "A" stays "A" in a workbook without one, and becomes "A (2)" beside another
    // "A".
    QStringList taken;
    for (const auto names = sheets->getElementNames(); const rtl::OUString& name : names)
        taken << fromUno(name);

    const rtl::OUString sourceName = as<css::container::XNamed>(source.cells)->getName();
    sheets->importSheet(as<XSpreadsheetDocument>(source.document), sourceName, 0);
    // The import put the copy at position 0, so it is fetched from there whatever name the office
    // gave it.
    const auto copy = as<css::sheet::XSpreadsheet>(as<css::container::XIndexAccess>(sheets)->getByIndex(0));
    const QString name = freeSheetName(wantedName.isEmpty() ? fromUno(sourceName) : wantedName, taken);
    as<css::container::XNamed>(copy)->setName(toUno(name));
    copyPageSetup(source, {document, copy.get()});
    as<css::sheet::XSpreadsheetView>(as<css::frame::XModel>(document)->getCurrentController())
        ->setActiveSheet(copy);
}

} // namespace

CalcWorkbook::CalcWorkbook(Connection& connection, const QString& failure, const QString& url,
                           Properties arguments)
    : connection_(connection)
{
    try {
        connection_.call(failure, [&] {
            document_ = connection_.bridge().openHidden(url, std::move(arguments));
            calcSheet_ = activeSheetOf(document_);
            // It would slow the filling down, and let the user take it back.
            setProperty(document_, "IsUndoEnabled", any(false));
        });
    } catch (...) {
        // A constructor that throws gets no destructor call, so a document that did open has to be
        // closed here.
        close();
        throw;
    }
}

Range CalcWorkbook::namedRange(const QString& name)
{
    std::optional<Range> range;
    connection_.call("Не удалось прочитать имя " + name, [&] {
        // The sheet's own name wins over one of the same spelling that belongs to the document.
        range = findName(calcSheet_.cells, name);
        if (!range)
            range = findName(document_, name);
    });
    if (!range)
        throw Error(ErrorCode::officeFailure, "В шаблоне не определено имя " + name);
    return *range;
}

void CalcWorkbook::copySheetToFront(Workbook& source, const QString& name)
{
    auto& other = dynamic_cast<CalcWorkbook&>(source);
    // The import reads the office's document, so edits still waiting in the source would be
    // missing from the copy.
    other.flush();
    connection_.call("Не удалось скопировать лист", [&] { copyToFront(other.calcSheet_, document_, name); });
}

void CalcWorkbook::nameSheet(const QString& name)
{
    connection_.call("Не удалось переименовать лист", [&] {
        // With nothing listed as taken, the name is only cleaned and cut: 40 characters become 31,
        // with no number added.
        as<css::container::XNamed>(calcSheet_.cells)->setName(toUno(freeSheetName(name, {})));
    });
}

void CalcWorkbook::saveAs(const QString& path)
{
    flush();
    store(path, workbookFilter);
}

void CalcWorkbook::flush()
{
    const Edits& edits = sheet_.edits();
    connection_.call("Не удалось заполнить лист", [&] {
        if (edits.printSetup)
            setUpPrinting(calcSheet_, *edits.printSetup);
        writeValues(calcSheet_, edits.values);
        writeLook(calcSheet_, edits);
        // Rows are fitted last, since the height a text needs depends on its value, font and
        // column width, all written above.
        fitRows(calcSheet_, edits.cellsToFit);
    });
    // Reached only when the call succeeded, so after a failure the edits are still collected.
    // Forgetting them lets a save followed by showing send only what is new.
    sheet_.forgetEdits();
}

// Writes what the office already holds, which is why saveAs flushes first.
void CalcWorkbook::store(const QString& path, const char* filter)
{
    // The office never writes in the user's folder, so its death leaves nothing half-done there.
    // It is the copy that must reach the disk, not the draft.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(ErrorCode::ioFailure, "Не удалось создать временную папку для файла " + path);
    const QString draft = folder.filePath("draft");
    connection_.call("Не удалось сохранить файл " + path, [&] {
        as<css::frame::XStorable>(document_)->storeToURL(
            toUno(fileUrl(draft)), argumentsOf({{"FilterName", any(filter)}, {"NoFileSync", any(true)}}));
    });
    // Must finish before the function returns, because the temporary folder is deleted with the
    // draft in it.
    copyAtomically(draft, path);
}

void CalcWorkbook::prepareToShow()
{
    // Before the edits, whose own formats are Russian: each change of a filled sheet costs far more.
    connection_.call("Не удалось показать книгу", [&] { makeNumberFormatsRussian(document_); });
    flush();
}

void CalcWorkbook::show()
{
    connection_.call("Не удалось показать книгу", [&] {
        // Switched on only after the filling, so the user's undo starts with their own changes.
        setProperty(document_, "IsUndoEnabled", any(true));
        Bridge::reveal(document_);
    });
    // Without the reference close finds nothing to do, and the destructor leaves the user's
    // document open. If the call above throws, the reference stays and the document is still
    // closed.
    document_.clear();
}

void CalcWorkbook::close()
{
    // The destructor comes through here, so attempt is used: a document that is already gone must
    // not raise an Error.
    if (document_.is())
        connection_.attempt([&] { Bridge::close(document_); });
}

} // namespace orimanta::sheet
