/*
 * Sets the application-wide locale, Qt translation, style, palette and icon, and needs an existing
 * QApplication.
 */
#include "widgets/look.h"

#include "widgets/icons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

namespace orimanta {

void setUpLook()
{
    QLocale russian(QLocale::Russian, QLocale::Russia);
    // Numbers are written without grouping, 1234 and not 1 234.
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(russian);

    // Installing a translator does not transfer ownership, so the application is made its parent.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle("Fusion");
    // This follows setStyle because the palette is taken from the style now in force.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(programIcon());
}

} // namespace orimanta
