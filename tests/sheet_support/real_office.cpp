/*
 * Lets tests look at a running office from outside. Documents are found through the desktop's
 * frames and told apart by whether their window is visible, which decides between shown and
 * hidden. Shown ones are stored to the temporary folder in the wanted format, and shownSheet reads
 * such a file back.
 */
#include "sheet_support/real_office.h"

#include "sheet/uno/connection.h"

#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>

#include <csignal>

namespace orimanta::test {
namespace {

using namespace sheet;

// Overrides whatever the caller chose and leaves the other options alone.
LibreOffice::Options headless(LibreOffice::Options options)
{
    options.headless = true;
    return options;
}

std::vector<Object> documentsOf(LibreOffice& office, bool visible)
{
    std::vector<Object> documents;
    for (const Object& item : itemsOf(office.connection()->bridge().desktop()->getFrames())) {
        const auto frame = as<css::frame::XFrame>(item);
        if (static_cast<bool>(as<css::awt::XWindow2>(frame->getContainerWindow())->isVisible()) == visible)
            documents.emplace_back(frame->getController()->getModel());
    }
    return documents;
}

Properties filterFor(const QString& extension)
{
    if (extension == "csv") // Semicolons, quotes, UTF-8.
        return {{"FilterName", any("Text - txt - csv (StarCalc)")},
                {"FilterOptions", any("59,34,76,1,,0,false,true,true")}};
    const std::map<QString, QString> filters{
        {"xls", "MS Excel 97"}, {"pdf", "calc_pdf_Export"}, {"fods", "OpenDocument Spreadsheet Flat XML"}};
    // An extension missing from the table throws std::out_of_range.
    return {{"FilterName", any(filters.at(extension))}};
}

} // namespace

RealOffice::RealOffice(LibreOffice::Options options) : office_(headless(std::move(options))) {}

QStringList RealOffice::saveShown(const QString& extension)
{
    QStringList paths;
    for (const Object& document : documentsOf(office_, true)) {
        // The counter runs on over all calls, so a second save gets shown2.xls and leaves
        // shown1.xls alone.
        paths << filePath(QString("shown%1.%2").arg(++filesSaved_).arg(extension));
        // storeToURL writes a copy, so the document does not take the file as its own location.
        as<css::frame::XStorable>(document)->storeToURL(toUno(fileUrl(paths.last())),
                                                        argumentsOf(filterFor(extension)));
    }
    return paths;
}

XlsSheet RealOffice::shownSheet()
{
    const QStringList paths = saveShown();
    if (paths.size() != 1)
        throw std::logic_error(std::to_string(paths.size()) + " workbooks are shown, not one");
    return readXls(paths.first()).front();
}

int RealOffice::shownCount()
{
    return static_cast<int>(documentsOf(office_, true).size());
}

int RealOffice::hiddenCount()
{
    return static_cast<int>(documentsOf(office_, false).size());
}

void RealOffice::signal(int number)
{
    // A negative id addresses the whole process group, so the signal also reaches the processes
    // that share the launcher's group.
    kill(-office_.connection()->launcherId(), number);
}

} // namespace orimanta::test
