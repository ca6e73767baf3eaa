#pragma once

#include "sheet/libre_office.h"
#include "sheet_support/xls_file.h"

#include <QTemporaryDir>

namespace orimanta::test {

/// A headless LibreOffice with a profile of its own, so that any number can run at once. It starts on
/// first use; hand `office()` to the code under test.
class RealOffice {
public:
    explicit RealOffice(sheet::LibreOffice::Options options = {});

    sheet::LibreOffice& office() { return office_; }
    /// In a temporary folder.
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    /// Saves the shown workbooks as a user would, oldest first, and gives the files' paths. Besides "xls"
    /// there are "pdf", "fods" and "csv", which holds the texts that the active sheet's cells show.
    QStringList saveShown(const QString& extension = "xls");
    /// The first sheet of the one shown workbook, saved and read back; throws when there are more or none.
    XlsSheet shownSheet();
    int shownCount();
    int hiddenCount();
    /// Sends the office a signal.
    void signal(int number);

private:
    QTemporaryDir folder_;
    sheet::LibreOffice office_;
    int filesSaved_ = 0;
};

} // namespace orimanta::test
