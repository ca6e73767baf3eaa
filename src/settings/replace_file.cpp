#include "settings/replace_file.h"

#include <QSaveFile>

#include <unistd.h>

namespace orimanta {

bool replaceFile(const QString& path, const QByteArray& content)
{
    // commit() alone would put a file that the disk had no room for in the old one's place.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() &&
           ::fsync(file.handle()) == 0 && file.commit();
}

} // namespace orimanta
