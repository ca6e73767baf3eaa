/*
 * Adds up yields written as parts between slashes and filters typed characters.
 */
#include "util/yields.h"

#include "util/regional.h"

#include <QStringList>

namespace orimanta::Base_Func_KV {

double Sum_Out(QStringView yield)
{
    double sum = 0;
    for (const QString& part : yield.toString().replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        const auto grams = parseNumber(part);
        // "150/50" gives 200, "100/x/50" gives 50 and "150/x" gives 0.
        sum = grams ? sum + *grams : 0;
    }
    return sum;
}

bool Is_Num_Key(int keyAscii, bool allowSlash)
{
    constexpr int escape = 27;
    // Codes below 27 are control characters such as Backspace and Enter, which must pass for
    // editing to work.
    return keyAscii < escape || (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ',' ||
           (allowSlash && (keyAscii == '/' || keyAscii == '\\'));
}

} // namespace orimanta::Base_Func_KV
