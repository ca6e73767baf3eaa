/*
 * Maps each kind of base to its slot, setting, file names and folder, and uses that description to
 * list, recognise and replace the base in use. A base is passed in as a bare file name and becomes
 * a stored name before it is compared, opened or saved. Switching keeps the connection, the
 * setting, the configuration and the windows in step.
 */
#include "db/base_switcher.h"

#include "db/schema.h"
#include "util/paths.h"

namespace orimanta {

namespace {

struct KindOfBase {
    db::ConnSlot slot;
    Option setting;
    QString standardFile;
    QString DataConfig::*currentFile;
    QString folder;
    QString table; ///< shows that a file is a base of this kind
};

KindOfBase describe(BaseKind kind, const DataConfig& config)
{
    using enum db::ConnSlot;
    if (kind == BaseKind::costing)
        return {costing,          option::dbWS,        "db101.mdb", &DataConfig::sDbWS,
                config.sDop_calc, config.sTbГруппы_ЕдИ};
    if (kind == BaseKind::products)
        return {products, option::dbProd, "db011.mdb", &DataConfig::sDbProd, config.sDop_bp, config.sTbProd};
    return {dishes, option::NameBlBase, "bl_base.mdb", &DataConfig::sNameBlBase, config.sDop_bb, "Base_ID"};
}

QString comparable(QString storedName)
{
    // Makes DOP_CALC/x.mdb and dop_calc\x.mdb equal, so a difference in case or separator does not
    // hide the base in use.
    return storedName.replace('/', '\\').toCaseFolded();
}

} // namespace

BaseSwitcher::BaseSwitcher(DataConfig& config, Settings& settings, db::Connections& connections)
    : config_(config), settings_(settings), connections_(connections)
{
}

QStringList BaseSwitcher::additionalBases(BaseKind kind) const
{
    return filesWithExtension(config_.basePath(describe(kind, config_).folder), "mdb");
}

QStringList BaseSwitcher::allBases(BaseKind kind) const
{
    return QStringList{""} + additionalBases(kind);
}

std::optional<QString> BaseSwitcher::current(BaseKind kind) const
{
    const QString inUse = comparable(config_.*describe(kind, config_).currentFile);
    for (const QString& base : allBases(kind)) {
        if (comparable(storedName(kind, base)) == inUse)
            return base;
    }
    return std::nullopt;
}

QString BaseSwitcher::storedName(BaseKind kind, const QString& base) const
{
    const KindOfBase described = describe(kind, config_);
    return base.isEmpty() ? described.standardFile : described.folder + '\\' + base;
}

void BaseSwitcher::switchTo(BaseKind kind, const QString& base)
{
    const KindOfBase described = describe(kind, config_);
    const QString file = storedName(kind, base);
    // The new base is opened and checked first, while the old one is still attached and nothing
    // has been saved.
    const db::Database opened = connections_.openFor(described.slot, file, described.table);
    if (kind == BaseKind::costing)
        db::upgradeCostingBase(opened, config_.sTbMenu);

    // The standard base is recorded as the absence of a setting.
    if (base.isEmpty())
        settings_.remove(described.setting);
    else
        settings_.save(described.setting, file);

    connections_.attach(described.slot, file, opened);
    config_.*described.currentFile = file;
    // Sent last, so that a window reloading in response already gets the new connection and file
    // name.
    emit switched(kind);
}

} // namespace orimanta
