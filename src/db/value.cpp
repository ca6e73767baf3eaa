/*
 * Converts a Value from whatever it holds to a text, number, flag or date. The readers look at the
 * variant's current alternative; whole() builds on number(), and flag() and date() fall back on it
 * for values that need no rule of their own. Numbers and dates meet in serials, counted in days
 * from zeroDate().
 */
#include "db/value.h"

#include "error.h"
#include "util/regional.h"

#include <cmath>

namespace orimanta::db {

namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

// Joins several lambdas into one object whose call operators overload each other, so that
// std::visit chooses the branch by type.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// Access counts days from the zero date. The fraction is the time of day, also below zero.
QDateTime momentOfSerial(double serial)
{
    constexpr double firstDay = -657434; // 1.01.100
    constexpr double lastDay = 2958465;  // 31.12.9999
    // Day and time are split toward zero: -1.25 gives day -1 and the fraction 0.25, which is 06:00
    // on the day before the zero date. The time is rounded to whole seconds.
    const double days = std::trunc(serial);
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(days >= firstDay && days <= lastDay))
        throw Error(ErrorCode::overflow, "Дата вне допустимого диапазона");
    return zeroDate()
        .addDays(std::llround(days))
        .addSecs(std::llround(std::abs(serial - days) * secondsPerDay));
}

double serialOf(const QDateTime& moment)
{
    const auto days = static_cast<double>(zeroDate().date().daysTo(moment.date()));
    // The time takes the sign of the day, as momentOfSerial expects: 06:00 on day -1 becomes -1 -
    // 0.25 = -1.25. On day 0 it stays positive.
    return days + std::copysign(moment.time().msecsSinceStartOfDay() / 1000.0 / secondsPerDay, days);
}

QDateTime toDate(const QString& text)
{
    if (const auto moment = parseDate(text))
        return *moment;
    throw Error(ErrorCode::typeMismatch, "Несоответствие типов: \"" + text + "\" не является датой");
}

} // namespace

Value::Value(QDate value) : data_(midnightOf(value)) {}

QString Value::text() const
{
    return std::visit(Overloaded{[](std::monostate) { return QString(); },
                                 [](std::int64_t whole) { return QString::number(whole); },
                                 [](double real) { return numberText(real); },
                                 [](const QString& words) { return words; },
                                 [](const QDateTime& moment) { return dateText(moment); },
                                 [](bool on) { return QString(on ? "True" : "False"); }},
                      data_);
}

double Value::number() const
{
    // The last branch takes integers, reals and booleans, so true counts as 1. The other types
    // match their own lambdas exactly, which wins over the generic one.
    return std::visit(Overloaded{[](std::monostate) { return 0.0; },
                                 [](const QString& words) { return toNumber(words); },
                                 [](const QDateTime& moment) { return serialOf(moment); },
                                 [](auto plain) { return static_cast<double>(plain); }},
                      data_);
}

int Value::whole() const
{
    return toWhole(number());
}

bool Value::flag() const
{
    const auto* words = std::get_if<QString>(&data_);
    return words ? toFlag(*words) : number() != 0;
}

std::optional<QDateTime> Value::date() const
{
    // Has to come first: number() gives 0 for null, which would turn a missing date into the zero
    // date.
    if (isNull())
        return std::nullopt;
    if (const auto* moment = std::get_if<QDateTime>(&data_))
        return *moment;
    const auto* words = std::get_if<QString>(&data_);
    return words ? toDate(*words) : momentOfSerial(number());
}

} // namespace orimanta::db
