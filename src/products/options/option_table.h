/*
 * Holds two compile-time tables that pair options with the words shown beside their controls.
 * cardTexts is for text options with a separate label, switches for tick boxes that carry their
 * own caption and column. The order of the rows matters, so a new option goes where it should
 * appear.
 */
#pragma once

#include "settings/options.h"

#include <array>

// The options whose control bears the name of their key, in the order in which the form shows them.
namespace orimanta::option_table {

/// A wording of the costing card.
struct CardText {
    // Both tables are constexpr, so Option has to stay a type that can be built at compile time.
    Option option;
    // The object name of the label follows no pattern from the option's key, so it is written out
    // for each row.
    const char* labelName;
    // The & marks the letter that works as a shortcut to the field. These letters differ across
    // the rows, and a new row needs one of its own.
    const char* label;
};

// The array size is deduced from the rows, which is why each row names its type.
inline constexpr std::array cardTexts{
    CardText{option::summ100bl, "lblSumm100", "Строка - '&Общая стоимость 100 блюд':"},
    CardText{option::sale1bl, "Label1", "Строка '&Продажная цена 1 блюда':"},
    CardText{option::out, "Label2", "Строка - 'В&ыход в готовом виде':"},
    CardText{option::ZavTit, "Label3", "Строка - '&Зав. производством':"},
    CardText{option::EconTit, "Label4", "Строка - '&Экономист по ценам':"},
    CardText{option::DirTit, "Label5", "Строка - '&Директор':"},
};

// The enum is unscoped, so the rows below can say left and right without a prefix. The values are
// 0 and 1.
enum Column { left, right };

struct Switch {
    Column column;
    Option option;
    // An & in a check box caption would turn the next letter into a shortcut, so a literal one has
    // to be doubled.
    const char* caption;
};

// Naming the type once lets the rows be bare braces, and the count still follows from them.
inline constexpr auto switches = std::to_array<Switch>({
    {left, option::bShowRUB, "Отображать в меню цену в формате XX р. YY к."},
    {left, option::bUseTireForPrice, "Использовать тире в отображении цен (5-40)"},
    {left, option::bShowHSMenu, "Показывать химический состав блюд"},
    {left, option::bShowECOnly, "Показывать только калорийность блюд"},
    {left, option::bShowFullHS, "Показывать в меню полный хим. состав"},
    {left, option::bShowDopBB, "Показывать дополнительные базы блюд"},
    {left, option::bShowGroupMenu, "Показывать группы блюд в меню"},
    {left, option::bShowSumInTemplate, "Показывать стоимость меню в шаблоне"},
    {left, option::bShowNumCardInMenu, "Показывать номера карт в меню"},
    {left, option::bBoldInDay, "Выделять отдельные дни в свод.ведом-и"},
    {left, option::bSorDateMenu, "Сортировать даты в сводных меню от меньшего к большему"},
    {right, option::bShowPriceMenu, "Показывать стоимость меню"},
    {right, option::bOutInMenu, "Округлять выход блюд в меню до целых"},
    {right, option::bShowProdsInMenu, "Показывать продукты рецептур в бланке меню"},
    {right, option::bShowWeekDayName, "Показывать название дня недели  в дате"},
    {right, option::bShowSumECInTemplate, "Показывать сумму калорийности в шабл."},
    {right, option::bHideNameMenuInTemplate, "Скрывать название меню в шаблоне"},
    {right, option::bAddStr, "Добавлять пустые строки до названия рецептур в бланке меню"},
    {right, option::bHideNullProds, "Скрывать название продукты без цен в ведомости"},
    {right, option::bLongPrice, "Округлять стоимость блюд до целых (за счет наценки)"},
});

} // namespace orimanta::option_table
