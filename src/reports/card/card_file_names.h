#pragma once

#include <QSet>
#include <QString>

namespace orimanta::reports {

/// Names the files of one export after their dishes, and no two alike.
class CardFileNames {
public:
    /// "Суп см.xls" for "Суп: с/м*"; "Суп см (2).xls" the next time.
    QString take(const QString& dishName);

private:
    QSet<QString> taken_;
};

} // namespace orimanta::reports
