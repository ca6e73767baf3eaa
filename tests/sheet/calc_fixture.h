#pragma once

#include "error.h"
#include "sheet/uno/connection.h"
#include "sheet_support/memory_office.h"
#include "sheet_support/real_office.h"
#include "support/files.h"
#include "support/printers.h"

#include <QFile>

#include <gmock/gmock.h>

namespace orimanta::sheet {

using test::FailsWith;
using test::writeFile;

/// Empty for a file that is not there yet, or no longer.
inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A running office, an application in it, and form.fods as a real template.
class Calc : public testing::Test {
protected:
    Calc() { real.office().convertToTemplate(FORM_SOURCE, form); }

    test::RealOffice real;
    const QString form = real.filePath("бланк #1 100%.xlt");
    const QString saved = real.filePath("карта.xls");
    std::unique_ptr<Application> application = real.office().newApplication();
};

} // namespace orimanta::sheet
