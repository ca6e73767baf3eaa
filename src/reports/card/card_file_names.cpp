#include "reports/card/card_file_names.h"

#include <QRegularExpression>

namespace orimanta::reports {
namespace {

/// File systems allow 255; the rest is for the number, the extension and the name of the unfinished file.
constexpr int maxNameBytes = 200;

QString cleaned(QString name)
{
    static const QRegularExpression unwanted(R"([\\/?*@&^:\x00-\x1f])");
    name.remove(unwanted);
    while (name.toUtf8().size() > maxNameBytes)
        name.chop(name.back().isLowSurrogate() ? 2 : 1);
    return name.trimmed().isEmpty() ? "Калькуляция" : name;
}

} // namespace

QString CardFileNames::take(const QString& dishName)
{
    const QString stem = cleaned(dishName);
    QString name = stem;
    // Case is ignored, as it is on a flash drive or a Windows share.
    for (int copy = 2; taken_.contains(name.toCaseFolded()); ++copy)
        name = stem + QString(" (%1)").arg(copy);
    taken_.insert(name.toCaseFolded());
    return name + ".xls";
}

} // namespace orimanta::reports
