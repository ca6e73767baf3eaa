/*
 * Chooses how to read a base from the signature in its first bytes, so the file's extension plays
 * no part.
 */
#include "db/base_file.h"

#include "db/jet/working_copy.h"

#include <QFile>

namespace orimanta::db {

QString sqliteFileOf(const QString& baseFile, Prompts& prompts)
{
    QFile file(baseFile);
    if (!file.exists())
        throw Error(ErrorCode::fileNotFound, "Файл базы данных не найден: " + baseFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrorCode::cannotOpenBase, "Не удалось открыть файл базы данных: " + baseFile);

    const QByteArray head = file.read(32);
    if (head.startsWith("SQLite format 3"))
        return baseFile;
    // An Access file has four other bytes before its signature, so these are skipped; a SQLite
    // signature stands at the very start.
    if (head.mid(4).startsWith("Standard Jet DB"))
        return jet::workingCopyOf(baseFile, prompts);
    if (head.isEmpty())
        throw Error(ErrorCode::cannotOpenBase, "Файл базы данных пуст: " + baseFile);
    throw Error(ErrorCode::cannotOpenBase,
                "Файл повреждён, зашифрован или не является базой данных: " + baseFile);
}

} // namespace orimanta::db
