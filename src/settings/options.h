/*
 * Declares each option as a constant made of a settings section, a key and a default text. Code
 * reads one by passing the constant to the settings, as the costing table does with summ100bl, so
 * sections, keys and defaults are written in one place. The key repeats the constant's name
 * throughout, but it is a separate string and does not follow when the constant is renamed.
 * Defaults are text even for numbers and flags, so a reader that needs a number has to convert it.
 */
#pragma once

#include "settings/settings.h"

/// The options of the settings form. The form and every reader take their defaults from here.
namespace orimanta::option {

// Prices
inline constexpr Option GlobalNac{SettingSection::Calc, "GlobalNac", "0"};
inline constexpr Option bNDS{SettingSection::Calc, "bNDS", "0"};
// A number kept as text, unlike bNDS above, whose "0" is one of the flag-like defaults.
inline constexpr Option dNDS{SettingSection::Calc, "dNDS", "18"};
inline constexpr Option bLongPrice{SettingSection::Calc, "bLongPrice", "0"};
inline constexpr Option bReCalcPrice{SettingSection::Calc, "bReCalcPrice", "0"};
inline constexpr Option lCodeReCalc{SettingSection::Calc, "lCodeReCalc", "0"};

// Texts of the documents
inline constexpr Option Name_Org{SettingSection::User, "Name_Org", ""};
// The products statement writes this text into its "Предпр_Имя" range. It sits in the User section
// with Name_Org, while the other options here use Calc.
inline constexpr Option Name_Pop{SettingSection::User, "Name_Pop", ""};
// Also sets a lower limit for the name column of the costing table, which is measured to fit this
// label, so a longer text widens that table.
inline constexpr Option summ100bl{SettingSection::Calc, "summ100bl",
                                  "Общая стоимость сырьевого набора на 100 блюд"};
inline constexpr Option sale1bl{SettingSection::Calc, "sale1bl", "Продажная цена одного блюда"};
inline constexpr Option out{SettingSection::Calc, "out", "Выход в готовом виде"};
inline constexpr Option ZavTit{SettingSection::Calc, "ZavTit", "Зав. производством"};
inline constexpr Option EconTit{SettingSection::Calc, "EconTit", "Экономист по ценам"};
inline constexpr Option DirTit{SettingSection::Calc, "DirTit", "УТВЕРЖДАЮ: Директор"};
inline constexpr Option SignForPrice{SettingSection::Calc, "SignForPrice", ""};

// Composition display modes
inline constexpr Option bShowHSMenu{SettingSection::Calc, "bShowHSMenu", "0"};
inline constexpr Option bShowECOnly{SettingSection::Calc, "bShowECOnly", "0"};
inline constexpr Option bShowFullHS{SettingSection::Calc, "bShowFullHS", "0"};

// Menu composer
inline constexpr Option bShowDopBB{SettingSection::Calc, "bShowDopBB", "1"};
inline constexpr Option bShowPriceMenu{SettingSection::Calc, "bShowPriceMenu", "0"};
inline constexpr Option bOutInMenu{SettingSection::Calc, "bOutInMenu", "0"};

// Menu blank and summary of menus
inline constexpr Option bShowGroupMenu{SettingSection::Calc, "bShowGroupMenu", "1"};
// From here to the end of the group the defaults are "0"; only bShowGroupMenu above starts at "1".
inline constexpr Option bShowRUB{SettingSection::Calc, "bShowRUB", "0"};
inline constexpr Option bUseTireForPrice{SettingSection::Calc, "bUseTireForPrice", "0"};
inline constexpr Option bShowSumInTemplate{SettingSection::Calc, "bShowSumInTemplate", "0"};
inline constexpr Option bShowSumECInTemplate{SettingSection::Calc, "bShowSumECInTemplate", "0"};
inline constexpr Option bShowNumCardInMenu{SettingSection::Calc, "bShowNumCardInMenu", "0"};
inline constexpr Option bShowProdsInMenu{SettingSection::Calc, "bShowProdsInMenu", "0"};
inline constexpr Option bShowWeekDayName{SettingSection::Calc, "bShowWeekDayName", "0"};
inline constexpr Option bHideNameMenuInTemplate{SettingSection::Calc, "bHideNameMenuInTemplate", "0"};
inline constexpr Option bAddStr{SettingSection::Calc, "bAddStr", "0"};
inline constexpr Option bBoldInDay{SettingSection::Calc, "bBoldInDay", "0"};
inline constexpr Option bSorDateMenu{SettingSection::Calc, "bSorDateMenu", "0"};

// Product card and price statement
inline constexpr Option boolProcUseInBase{SettingSection::Calc, "boolProcUseInBase", "True"};
// Its default is "0", while the option above spells its own as "True", so the two don't share one
// notation.
inline constexpr Option bHideNullProds{SettingSection::Calc, "bHideNullProds", "0"};

} // namespace orimanta::option
