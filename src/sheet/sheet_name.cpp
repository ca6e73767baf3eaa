/*
 * Turns a wanted name into a sheet name by cleaning it, cutting it and numbering it until it is
 * free.
 */
#include "sheet/sheet_name.h"

#include <QRegularExpression>

namespace orimanta::sheet {

QString freeSheetName(const QString& wanted, const QStringList& taken)
{
    constexpr int longest = 31;
    static const QRegularExpression special(R"([\[\]*?:/\\'])");
    QString stem = QString(wanted).replace(special, " ").simplified();
    if (stem.isEmpty())
        stem = "Лист";

    QString name = stem.left(longest).trimmed();
    for (int number = 2; taken.contains(name, Qt::CaseInsensitive); ++number) {
        const QString suffix = QString(" (%1)").arg(number);
        // The stem gives way to the suffix: with " (2)" a 40-character stem is cut to 27, making
        // 31 in all.
        name = stem.left(longest - suffix.size()).trimmed() + suffix;
    }
    return name;
}

} // namespace orimanta::sheet
