/*
 * Puts months, weekdays and sums of money into Russian words. Names come from fixed tables whose
 * numbering starts at 1 for the caller; the words for roubles and kopecks come from the settings.
 */
#include "util/words.h"

#include "util/regional.h"

#include <array>
#include <cmath>

namespace orimanta {

namespace {

constexpr Option sShortRub{SettingSection::Calc, "sShortRub", "р."};
constexpr Option sShortKop{SettingSection::Calc, "sShortKop", "к."};
constexpr Option sFullRub{SettingSection::Calc, "sFullRub", "руб."};
constexpr Option sFullKop{SettingSection::Calc, "sFullKop", "коп."};

constexpr std::array months{"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                            "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
constexpr std::array genitiveMonths{"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                    "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
constexpr std::array weekdays{"понедельник", "вторник", "среда",      "четверг",
                              "пятница",     "суббота", "воскресенье"};

QString cased(const QString& word, bool capital)
{
    // Only the first letter changes, and an empty word stays empty.
    return capital ? word.left(1).toUpper() + word.mid(1) : word;
}

} // namespace

QString Base_Func_KV::Get_Month_Name(int month, bool capital, bool genitive)
{
    if (month < 1 || month > std::ssize(months))
        return {};
    return cased((genitive ? genitiveMonths : months)[month - 1], capital);
}

QString Function::Get_Week_Day_Name(int day, bool capital)
{
    // A day outside 1 to 7 gives "н/д", or "Н/д" with a capital, where Get_Month_Name returns
    // nothing.
    return cased(day >= 1 && day <= std::ssize(weekdays) ? weekdays[day - 1] : "н/д", capital);
}

QString Function::Format_Rub_Kop(const Settings& settings, double amount, bool shortWords)
{
    // Splits the magnitude, so that a negative amount rounds as its positive counterpart does.
    double roubles = std::trunc(std::abs(amount));
    int kopecks = toWhole((std::abs(amount) - roubles) * 100);
    // Rounding can fill up the rouble: 12,999 leaves 99.9 kopecks, which become 100 and carry over
    // to 13 roubles 0 kopecks.
    if (kopecks == 100) {
        roubles += 1;
        kopecks = 0;
    }
    // The sign is set after rounding, so -0,004 shows as zero without a minus.
    const QString sign = amount < 0 && (roubles > 0 || kopecks > 0) ? "-" : "";
    // roubles stays a double, which lets sums beyond the range of int be printed.
    return sign + fixedText(roubles, 0) + ' ' + settings.text(shortWords ? sShortRub : sFullRub) + ' ' +
           QString::number(kopecks) + ' ' + settings.text(shortWords ? sShortKop : sFullKop);
}

} // namespace orimanta
