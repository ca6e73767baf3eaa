#pragma once

#include "settings/settings.h"

#include <QStringList>

namespace orimanta {

namespace option {

// The three base files. A key is stored only while an additional base is chosen.
inline constexpr Option dbWS{SettingSection::Losses, "dbWS", "db101.mdb"};
inline constexpr Option dbProd{SettingSection::Prod, "dbProd", "db011.MDB"};
inline constexpr Option NameBlBase{SettingSection::Bl, "NameBlBase", "bl_base.mdb"};

} // namespace option

/// Where the data lie and what the bases and tables are called. Read once at start-up; afterwards
/// only the three base files change. Names are stored names, with their backslashes.
struct DataConfig {
    QString sDir_book;       ///< data root
    QString sDir_of_Base;    ///< databases folder, under the root
    QString sShablon_Folder; ///< templates folder, under the root
    QString sDop_bb;         ///< additional dish bases, under the databases folder
    QString sDop_bp;         ///< additional product bases
    QString sDop_calc;       ///< additional costing bases

    QString sDbWS;       ///< costing base
    QString sDbProd;     ///< product base
    QString sNameBlBase; ///< dish base

    QString sTable_Bl_Bases; ///< recipe collections
    QString sTable_Client;   ///< suppliers
    QString sTbProd;         ///< products
    QString sTbProdCalc;     ///< prices and markups
    QString sTbReal;         ///< points of sale
    QString sTbNakl;         ///< invoices; only shows that a file is a costing base
    QString sTbMenu;         ///< saved menus
    QString sTbEDI;          ///< units
    QString sTbГруппы_ЕдИ;   ///< unit groups

    /// The real path of a file or folder under the databases folder.
    QString basePath(const QString& name) const;
    /// The real path of a file of the templates folder.
    QString templatePath(const QString& name) const;
};

namespace Startup_Function {

DataConfig Load_Paths_And_Base_Names(const Settings& settings, const QString& programFolder);

} // namespace Startup_Function

} // namespace orimanta
