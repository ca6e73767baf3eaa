#include "reports/number_pattern.h"

#include "util/regional.h"

#include <QRegularExpression>

#include <cmath>

namespace orimanta::reports {

QString patternText(double value, const QString& pattern)
{
    // A comma before three digits groups thousands, which the regional settings don't show. Any other
    // comma is taken for the decimal one, as a Russian user would mean it.
    static const QRegularExpression digits(
        "(?=[.,]?[#0])(?<whole>(?:[#0]|,(?=[#0]{3}))*)(?<point>[.,])?(?<fraction>[#0]*)");
    const auto match = digits.match(pattern);
    if (!match.hasMatch())
        return numberText(value);

    const QString fractionPattern = match.captured("fraction");
    const QString rounded = fixedText(std::abs(value), static_cast<int>(fractionPattern.size()));
    QString whole = rounded.section(',', 0, 0);
    QString fraction = rounded.section(',', 1);
    if (whole == "0")
        whole.clear();
    while (fraction.endsWith('0') && fraction.size() > fractionPattern.lastIndexOf('0') + 1)
        fraction.chop(1);

    const QString sign = value < 0 && toNumber(rounded) != 0 ? "-" : "";
    const QString comma = match.hasCaptured("point") ? "," : "";
    return pattern.left(match.capturedStart()) + sign +
           whole.rightJustified(match.captured("whole").count('0'), '0') + comma + fraction +
           pattern.mid(match.capturedEnd());
}

} // namespace orimanta::reports
