/*
 * Translates the blank's settings into one BlankOptions, so that the printing code tests plain
 * flags and never compares setting texts. Options used by this blank alone are declared here; the
 * others come from the shared list.
 */
#include "reports/blank/blank_options.h"

#include "util/option_values.h"

namespace orimanta::reports {
namespace {

// These have no control in the settings form.
constexpr Option sCellForReal{SettingSection::Calc, "sCellForReal", "B7"};
// Merges the date line of the list, from the name column to the one before the yield.
constexpr Option MergeCellDate{SettingSection::Calc, "MergeCellDate", "1"};
constexpr Option bBoldForTitleMenu{SettingSection::Calc, "bBoldForTitleMenu", "0"};
// Has no effect while prices are printed in roubles and kopecks, which bypass the pattern.
constexpr Option RoundPriceMenu{SettingSection::Calc, "RoundPriceMenu", "0.00"};
// Follows the price of a dish, and the total too unless that is in roubles and kopecks.
constexpr Option sStrForPrice{SettingSection::Calc, "sStrForPrice", ""};
// Concerns the label of the total, not its figures.
constexpr Option bUndLineShowSumECInTemplate{SettingSection::Calc, "bUndLineShowSumECInTemplate", "0"};
// Works only together with a total, since writeTotals() adds the row.
constexpr Option bAddSpaceAfterMenu{SettingSection::Calc, "bAddSpaceAfterMenu", "0"};
constexpr Option bUseLineForMenu{SettingSection::Calc, "bUseLineForMenu", "0"};
constexpr Option ItogForMenuStr{SettingSection::ШаблонМеню, "ItogForMenuStr", "ИТОГО:"};

} // namespace

BlankOptions readBlankOptions(const Settings& settings)
{
    // Compares the exact text: with "1" as the wanted value, "01" or "2" counts as off.
    const auto is = [&](const Option& option, const char* text) { return settings.text(option) == text; };
    // The initializers must keep the declaration order of BlankOptions. bShowECOnly steers two of
    // them: "1" gives the energy column, "0" permits the composition line, and any other text
    // gives neither.
    return {
        .pointCell = settings.text(sCellForReal),
        .weekDay = isNonZero(settings, option::bShowWeekDayName),
        .mergedDate = is(MergeCellDate, "1"),
        .hiddenTitle = isNonZero(settings, option::bHideNameMenuInTemplate),
        .boldTitle = is(bBoldForTitleMenu, "1"),
        .groupLines = isNonZero(settings, option::bShowGroupMenu),

        .emptyRowBeforeDish = isNonZero(settings, option::bAddStr),
        .dishNumbers = isNonZero(settings, option::bShowNumCardInMenu),
        .summedYield = isOn(settings, option::bOutInMenu),
        .energyColumn = is(option::bShowECOnly, "1"),
        .compositionColumns = is(option::bShowFullHS, "1"),
        .compositionLine = isNonZero(settings, option::bShowHSMenu) && is(option::bShowECOnly, "0"),
        .productsLine = is(option::bShowProdsInMenu, "1"),

        .roublesAndKopecks = isOn(settings, option::bShowRUB),
        .dashInPrice = isOn(settings, option::bUseTireForPrice),
        .pricePattern = settings.text(RoundPriceMenu),
        .priceSuffix = settings.text(sStrForPrice),

        .priceTotal = isNonZero(settings, option::bShowSumInTemplate),
        .energyTotal = isNonZero(settings, option::bShowSumECInTemplate),
        .underlinedTotal = is(bUndLineShowSumECInTemplate, "1"),
        .emptyRowAfterTotal = is(bAddSpaceAfterMenu, "1"),
        .totalLabel = settings.text(ItogForMenuStr),

        .dayOutline = isNonZero(settings, option::bBoldInDay),
        .columnFrames = !is(bUseLineForMenu, "0"),
        .sign = settings.text(option::SignForPrice),
    };
}

} // namespace orimanta::reports
