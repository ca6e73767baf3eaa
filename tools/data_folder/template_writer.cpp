/*
 * Unpacks each built-in .fods template into a temporary folder and has the office convert it to
 * .xlt in the data root.
 */
#include "data_folder/template_writer.h"

#include "data_folder/data_folder.h"
#include "error.h"

#include <QDir>
#include <QTemporaryDir>

namespace orimanta::data {

void writeTemplates(const QString& root, sheet::LibreOffice& office)
{
    const QDir target(root + "/Шаблоны");
    if (!target.mkpath("."))
        throw Error(ErrorCode::ioFailure, "Не удалось создать папку " + target.path());

    // The office cannot read what is compiled into this program.
    const QTemporaryDir unpacked;
    // The temporary folder is deleted with its copies when the function returns or throws.
    for (const QFileInfo& source : QDir(QString(starterSources) + "/templates").entryInfoList({"*.fods"})) {
        const QString copy = unpacked.filePath(source.fileName());
        if (!unpacked.isValid() || !QFile::copy(source.filePath(), copy))
            throw Error(ErrorCode::ioFailure, "Не удалось создать временную копию " + source.fileName());
        // Only the last suffix is replaced: "a.b.fods" becomes "a.b.xlt".
        office.convertToTemplate(copy, target.filePath(source.completeBaseName() + ".xlt"));
    }
}

} // namespace orimanta::data
