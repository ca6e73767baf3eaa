#pragma once

#include "db/connections.h"

#include <QObject>

#include <optional>

namespace orimanta {

enum class BaseKind { costing, products, dishes };

/// Puts an additional base, or the standard one again, in the place of one of the three bases.
/// An additional base is named by its bare file name, the standard one by "".
class BaseSwitcher : public QObject {
    Q_OBJECT

public:
    BaseSwitcher(DataConfig& config, Settings& settings, db::Connections& connections);

    /// The files of the kind's folder of additional bases.
    QStringList additionalBases(BaseKind kind) const;
    /// The standard base and then the additional ones.
    QStringList allBases(BaseKind kind) const;
    /// No value when the base in use is neither the standard one nor one of that folder.
    std::optional<QString> current(BaseKind kind) const;
    /// "db101.mdb" or "dop_calc\x.mdb": how the settings and the captions name the base.
    QString storedName(BaseKind kind, const QString& base) const;

    /// Opens the base (and upgrades a costing base) before the setting changes. When anything
    /// throws, the old base and the old setting stay.
    void switchTo(BaseKind kind, const QString& base);

signals:
    /// After a switch: windows that show this base must reload.
    void switched(orimanta::BaseKind kind);

private:
    DataConfig& config_;
    Settings& settings_;
    db::Connections& connections_;
};

} // namespace orimanta
