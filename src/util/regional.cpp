/*
 * Reads and writes numbers, flags and dates in one fixed Russian form, and converts text to and
 * from Windows-1251. Number texts pass through parseDecimal, which puts a point for the comma and
 * leaves the rest to from_chars, so no locale plays a part. The throwing functions are built on
 * those that return no value. Halves go to the even number in toWhole but away from zero in
 * fixedText. Both code-page conversions share one table, built on first use.
 */
#include "util/regional.h"

#include "error.h"

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <iconv.h>

namespace orimanta {

namespace {

constexpr int significantDigits = 15;

[[noreturn]] void failToConvert(QStringView text, const char* expected)
{
    throw Error(ErrorCode::typeMismatch,
                QString("Значение «%1» не является %2").arg(text, QString(expected)));
}

std::optional<double> parseDecimal(QStringView text, bool allowPoint)
{
    text = text.trimmed();
    // from_chars accepts no leading plus, so it is dropped. "+-5" keeps its plus and is refused;
    // without this test it would pass as -5.
    if (text.startsWith('+') && !text.startsWith(u"+-"))
        text = text.sliced(1);

    std::string ascii;
    // Only these characters get through, which keeps out the "inf" and "nan" that from_chars would
    // accept. A character outside Latin-1 turns into a zero here and is refused too.
    for (const QChar character : text) {
        const char sign = character.toLatin1();
        if (sign == ',' || (sign == '.' && allowPoint))
            ascii += '.';
        else if (std::string_view("0123456789+-eE").find(sign) != std::string_view::npos)
            ascii += sign;
        else
            return std::nullopt;
    }

    double value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, value);
    // The whole text must be used up: "12-3" stops after 12 and has no value. Neither has "1e999",
    // which is out of range.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

using CodePage = std::array<char16_t, 256>;

CodePage loadWindows1251()
{
    // Naming the byte order keeps iconv from writing a byte order mark, which would not fit the
    // two-byte unit.
    iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1251");
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw Error(ErrorCode::invalidArgument, "В системе нет таблицы кодировки Windows-1251");

    CodePage page{};
    // Bytes are converted one at a time, so that a failure touches no entry but its own.
    for (std::size_t code = 0; code < page.size(); ++code) {
        char byte = static_cast<char>(code);
        std::array<char, 2> unit{};
        char *in = &byte, *out = unit.data();
        std::size_t inLeft = 1, outLeft = unit.size();
        // The page's one unassigned byte stands for itself, so that every byte decodes.
        const bool assigned = iconv(converter, &in, &inLeft, &out, &outLeft) == 0;
        page[code] = assigned ? qFromLittleEndian<quint16>(unit.data()) : code;
    }
    iconv_close(converter);
    return page;
}

const CodePage& windows1251()
{
    // Built by the first call and kept. If loading throws, the next call tries again.
    static const CodePage page = loadWindows1251();
    return page;
}

} // namespace

std::optional<double> parseNumber(QStringView text)
{
    return parseDecimal(text, false);
}

std::optional<double> parseStoredNumber(QStringView text)
{
    return parseDecimal(text, true);
}

double toNumber(QStringView text)
{
    if (const auto number = parseNumber(text))
        return *number;
    failToConvert(text, "числом");
}

int toWhole(double value)
{
    const double whole = std::nearbyint(value);
    // The condition is negated so that NaN, for which both comparisons are false, throws as well.
    // The check must precede the cast, which is undefined for a value outside int.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw Error(ErrorCode::overflow, "Слишком большое число: " + numberText(value));
    return static_cast<int>(whole);
}

int toWhole(QStringView text)
{
    return toWhole(toNumber(text));
}

std::optional<bool> parseFlag(QStringView text)
{
    if (text.trimmed().compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (text.trimmed().compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Any number but 0 is true, "-1" and "0,5" included.
    if (const auto number = parseNumber(text))
        return *number != 0;
    return std::nullopt;
}

bool toFlag(QStringView text)
{
    if (const auto flag = parseFlag(text))
        return *flag;
    failToConvert(text, "логическим значением");
}

double divide(double dividend, double divisor)
{
    if (divisor == 0)
        throw Error(ErrorCode::divisionByZero, "Деление на ноль");
    const double quotient = dividend / divisor;
    // Two finite numbers can still overflow: 1e300 / 1e-300 has no finite result.
    if (!std::isfinite(quotient))
        throw Error(ErrorCode::overflow, "Переполнение при делении");
    return quotient;
}

double withoutOverflow(double result)
{
    if (!std::isfinite(result))
        throw Error(ErrorCode::overflow, "Переполнение: результат расчета слишком велик");
    return result;
}

double significant(double value)
{
    // The way through text drops the digits after the fifteenth: 0.1 + 0.2 becomes the same double
    // as 0.3.
    return QString::number(value, 'g', significantDigits).toDouble();
}

QString numberText(double value)
{
    // A negative zero compares equal to 0 and is replaced, so "-0" is never written. From 1E+15 up
    // the exponent form appears, which parseNumber can read.
    return QString::number(value == 0 ? 0.0 : value, 'G', significantDigits).replace('.', ',');
}

QString fixedText(double value, int decimals)
{
    // 1,005 is stored a little below its half. Cut to 15 digits first, it rounds as it reads.
    const double scale = std::pow(10.0, decimals);
    // For 1,005 at two decimals the product is 100.49999999999999; the second cut makes it 100.5,
    // which rounds to 101 and gives "1,01".
    const double units = std::round(significant(significant(value) * scale));
    // When scaling overflows, the value is printed as it is.
    const double rounded = std::isfinite(units) ? units / scale : value;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals).replace('.', ',');
}

QDateTime midnightOf(QDate date)
{
    return {date, QTime(0, 0), Qt::UTC};
}

QDateTime zeroDate()
{
    return midnightOf(QDate(1899, 12, 30));
}

QString dateText(QDate date)
{
    return date.toString(u"dd.MM.yyyy");
}

QString dateText(const QDateTime& moment)
{
    const QString time = moment.time().toString(u"H:mm:ss");
    // Tested before midnight, so the zero date itself reads "0:00:00" and not an empty text or a
    // date.
    if (moment.date() == zeroDate().date())
        return time;
    return moment.time() == QTime(0, 0) ? dateText(moment.date()) : dateText(moment.date()) + ' ' + time;
}

std::optional<QDateTime> parseDate(QStringView text)
{
    // Date and time are both optional, and a date must be followed by a blank or the end. The
    // pattern therefore matches an empty text too, which the length check below refuses.
    static const QRegularExpression pattern(
        R"(^(?:(\d\d?)\.(\d\d?)\.(\d{4})(?: +|$))?(?:(\d\d?):(\d\d)(?::(\d\d))?)?$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed().toString());
    if (!match.hasMatch() || match.capturedLength() == 0)
        return std::nullopt;

    const auto part = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date = match.capturedLength(1) > 0 ? QDate(part(3), part(2), part(1)) : zeroDate().date();
    // Groups that did not match read as 0: a date alone is midnight, and "9:30" has 0 seconds.
    const QTime time(part(4), part(5), part(6));
    // The pattern checks digits only; "31.02.2024" or "25:00" fails here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

QByteArray toWindows1251(QStringView text)
{
    const CodePage& page = windows1251();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            bytes += character.toLatin1();
        } else if (!character.isLowSurrogate()) {
            // The position in the table is the byte. A high surrogate is not found and gives "?",
            // while the low one is skipped, so a pair yields a single "?".
            const auto found = std::ranges::find(page, character.unicode());
            bytes += found == page.end() ? '?' : static_cast<char>(found - page.begin());
        }
    }
    return bytes;
}

QString fromWindows1251(QByteArrayView bytes)
{
    const CodePage& page = windows1251();
    QString text(bytes.size(), Qt::Uninitialized);
    // Where char is signed, bytes from 0x80 up are negative and would index before the table
    // without the cast.
    std::ranges::transform(bytes, text.begin(),
                           [&](char byte) { return QChar(page[static_cast<unsigned char>(byte)]); });
    return text;
}

} // namespace orimanta
