/*
 * Reads, writes and copies whole files for tests. A failed open or a short write is recorded as a
 * test failure but does not throw, so the caller goes on, after a failed read with empty content.
 */
#include "support/files.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace orimanta::test {

bool copySamples(const QString& name, const QString& target)
{
    const QDir source(QDir(SAMPLES_FOLDER).filePath(name));
    if (!source.exists())
        return false;
    for (QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        // The path below the sample folder is kept: "a/b.mdb" lands in target + "/a/b.mdb", and
        // writeFile creates "a".
        writeFile(target + '/' + source.relativeFilePath(file), readFile(file));
    }
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << qPrintable(path);
}

} // namespace orimanta::test
