/*
 * Opens a folder, given as a local path, through the desktop's own handler.
 */
#include "reports/report_context.h"

#include <QDesktopServices>
#include <QUrl>

namespace orimanta {

void openInFileManager(const QString& folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace orimanta
