#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace orimanta {

// Numbers and dates are Russian whatever the machine's locale is: a decimal comma, no group
// separator, dd.mm.yyyy. The parse functions answer "no value"; the to functions throw.

/// Blanks around the digits, a sign and an exponent are allowed; a decimal point is not.
std::optional<double> parseNumber(QStringView text);
/// The same for stored texts, which may hold a point in place of the comma.
std::optional<double> parseStoredNumber(QStringView text);
double toNumber(QStringView text);

/// The nearest whole number, a half going to the even one. Throws when 32 bits don't hold it.
int toWhole(double value);
int toWhole(QStringView text);

/// "True" and "False" in any case, or a number, 0 being false.
std::optional<bool> parseFlag(QStringView text);
bool toFlag(QStringView text);

/// Throws on a zero divisor, so that no infinity ever becomes a weight or a price.
double divide(double dividend, double divisor);
/// Throws for a result that has overflowed, which must not be shown or stored as an amount.
double withoutOverflow(double result);

/// The value cut to 15 significant digits, which rids it of the noise of binary arithmetic.
double significant(double value);
/// Up to 15 significant digits: "37,5".
QString numberText(double value);
/// The patterns "0", "0.0", "0.00" and so on: a half of the last digit goes away from zero.
QString fixedText(double value, int decimals);

/// Moments carry no time zone; they are kept as UTC only so that no clock change can shift them.
QDateTime midnightOf(QDate date);
/// 30.12.1899, which stands for "no earlier date" and is shown as a time alone.
QDateTime zeroDate();

QString dateText(QDate date);
/// "dd.mm.yyyy h:mm:ss", without the time at midnight and without the date on the zero date.
QString dateText(const QDateTime& moment);
/// Reads back whatever dateText writes.
std::optional<QDateTime> parseDate(QStringView text);

/// A character that the code page lacks becomes "?".
QByteArray toWindows1251(QStringView text);
QString fromWindows1251(QByteArrayView bytes);

} // namespace orimanta
