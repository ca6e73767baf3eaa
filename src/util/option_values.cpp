/*
 * Reads stored option texts as numbers. The two switch tests take a text that is no number as 0,
 * while the readers behind amounts throw and quote the bad text.
 */
#include "util/option_values.h"

#include "error.h"
#include "util/regional.h"

#include <cmath>

namespace orimanta {

bool isOn(const Settings& settings, const Option& option)
{
    // Rounded before the comparison, halves to even: "0,6" and "1,4" are on, "0,5" (0) and "1,5"
    // (2) are off.
    return std::nearbyint(parseNumber(settings.text(option)).value_or(0)) == 1;
}

bool isNonZero(const Settings& settings, const Option& option)
{
    return parseNumber(settings.text(option)).value_or(0) != 0;
}

int wholeValue(const Settings& settings, const Option& option)
{
    const QString text = settings.text(option);
    if (const auto number = parseNumber(text))
        return toWhole(*number);
    throw Error(ErrorCode::typeMismatch, QString("Настройка %1\\%2 не является числом: «%3»")
                                             .arg(sectionName(option.section), option.key, text));
}

double Function::Get_Global_Nac(const Settings& settings)
{
    const QString text = settings.text(option::GlobalNac);
    // No stored text means no markup; wholeValue throws for the same empty text.
    if (text.isEmpty())
        return 0;
    if (const auto percent = parseNumber(text))
        return *percent;
    throw Error(ErrorCode::typeMismatch, "Общая наценка в настройках не является числом: «" + text + "»");
}

} // namespace orimanta
