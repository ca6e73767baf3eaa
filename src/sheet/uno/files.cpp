/*
 * Checks a template by its first bytes and puts a copy of a file in place through replaceFile.
 * Both functions report failure by an Error that names the path.
 */
#include "sheet/uno/files.h"

#include "error.h"
#include "settings/replace_file.h"

#include <QFile>

namespace orimanta::sheet {

void requireTemplate(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw Error(ErrorCode::fileNotFound, "Не найден шаблон " + path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrorCode::ioFailure, "Не удалось прочитать шаблон " + path);
    const QByteArray signature = QByteArray::fromHex("D0CF11E0A1B11AE1");
    // A file shorter than the signature gives a shorter array, so it fails here too.
    if (file.read(signature.size()) != signature)
        throw Error(ErrorCode::officeFailure,
                    "Шаблон повреждён или не является файлом Excel 97-2003: " + path);
}

void copyAtomically(const QString& sourcePath, const QString& targetPath)
{
    QFile source(sourcePath);
    const QByteArray content = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    // Empty content may come from an empty source or from a failed read. The error tells them
    // apart, and it is tested first so that a failed read doesn't replace the target.
    if (source.error() != QFile::NoError || !replaceFile(targetPath, content))
        throw Error(ErrorCode::ioFailure, "Не удалось сохранить файл " + targetPath);
}

} // namespace orimanta::sheet
