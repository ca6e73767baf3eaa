/*
 * Resolves stored paths by walking them name by name and looking up how each folder really spells
 * the next one; the listing by extension starts from the same walk. Write access is tested by
 * creating a file.
 */
#include "util/paths.h"

#include <QDir>

namespace orimanta {

namespace {

/// How the folder spells this name.
QString spellingIn(const QString& folder, const QString& name)
{
    const QDir directory(folder.isEmpty() ? "." : folder);
    if (directory.exists(name))
        return name;
    // Sorted by name, so of entries that differ only in case the first is taken on each call.
    for (const QString& entry : directory.entryList(QDir::AllEntries | QDir::Hidden, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString realPath(const QString& storedPath)
{
    const QString path = QString(storedPath).replace('\\', '/');
    QString real = path.startsWith('/') ? "/" : "";
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        if (!real.isEmpty() && !real.endsWith('/'))
            real += '/';
        real += spellingIn(real, name);
    }
    return real;
}

QStringList filesWithExtension(const QString& storedFolder, const QString& extension)
{
    return QDir(realPath(storedFolder))
        .entryList({"*." + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool Base_Func_KV::Is_Folder_Writable(QString& path)
{
    if (path.isEmpty())
        return false;
    if (!path.endsWith('/'))
        path += '/';
    QFile probe(path + "~00000.tmp");
    // True needs both steps, so a folder where files can be created but not deleted counts as not
    // writable.
    return probe.open(QIODevice::WriteOnly) && probe.remove();
}

} // namespace orimanta
