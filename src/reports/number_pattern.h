#pragma once

#include <QString>

namespace orimanta::reports {

/// The number by a pattern such as "0.00" or "#.## руб.": "0" is a digit that is always written, "#" one
/// that is dropped when it is a leading or trailing zero, and "." the decimal comma, which is always
/// written. Text before and after the digits stays. A pattern without digits gives the plain number.
QString patternText(double value, const QString& pattern);

} // namespace orimanta::reports
