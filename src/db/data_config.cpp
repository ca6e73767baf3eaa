/*
 * Reads the stored settings into one DataConfig and later builds real paths from it.
 * Load_Paths_And_Base_Names pairs the settings with their defaults and needs the program folder
 * only for the default data root. The two path methods then join that root, one of its folders and
 * a name.
 */
#include "db/data_config.h"

#include "util/paths.h"

namespace orimanta {

QString DataConfig::basePath(const QString& name) const
{
    // The name may bring a folder of its own: with the default databases folder, "dop_bb\x.mdb" is
    // joined as root\DB\dop_bb\x.mdb before realPath converts it.
    return realPath(sDir_book + '\\' + sDir_of_Base + '\\' + name);
}

QString DataConfig::templatePath(const QString& name) const
{
    return realPath(sDir_book + '\\' + sShablon_Folder + '\\' + name);
}

DataConfig Startup_Function::Load_Paths_And_Base_Names(const Settings& settings, const QString& programFolder)
{
    using enum SettingSection;
    // Keeps the separator from doubling: "/" gives "/KV_Bases", and "/opt/app" gives
    // "/opt/app/KV_Bases".
    const bool endsWithSeparator = programFolder.endsWith('/') || programFolder.endsWith('\\');
    const QString defaultRoot = programFolder + (endsWithSeparator ? "KV_Bases" : "/KV_Bases");
    // Designated initialisers must stand in the order of the struct's fields, so a new field needs
    // the same place in both.
    return {
        .sDir_book = settings.Get_Setting_By_Code(Data, "Dir_book", defaultRoot),
        .sDir_of_Base = settings.text({Data, "Dir_of_Base", "DB"}),
        .sShablon_Folder = settings.text({Documents, "Shablon_Folder", "Шаблоны"}),
        .sDop_bb = settings.text({Data, "dop_bb", "dop_bb"}),
        .sDop_bp = settings.text({Data, "dop_bp", "dop_bp"}),
        .sDop_calc = settings.text({Data, "dop_calc", "dop_calc"}),

        .sDbWS = settings.text(option::dbWS),
        .sDbProd = settings.text(option::dbProd),
        .sNameBlBase = settings.text(option::NameBlBase),

        .sTable_Bl_Bases = settings.text({Bl, "Table_Bl_Bases", "Base_ID"}),
        .sTable_Client = settings.text({Calc, "Table_Client", "dt101"}),
        .sTbProd = settings.text({Prod, "tbProd", "dt010"}),
        .sTbProdCalc = settings.text({Prod, "tbProdCalc", "dt102"}),
        .sTbReal = settings.text({Prod, "tbReal", "dt103"}),
        .sTbNakl = settings.text({Prod, "tbNakl", "dt104"}),
        .sTbMenu = settings.text({Prod, "tbMenu", "Menu"}),
        .sTbEDI = settings.text({Prod, "tbEDI", "dt105"}),
        .sTbГруппы_ЕдИ = settings.text({Losses, "tbГруппы_ЕдИ", "Группы_ЕдИ"}),
    };
}

} // namespace orimanta
