/*
 * Converts grams into pieces by rules stored as texts with fields between semicolons. Each query
 * goes through ruleFor, which fills the cache on first need and returns the text of the matching
 * rule; gramsOfPiece then parses that text again. The amount is divided by the piece as a reduced
 * fraction for display or as a plain number for calculation.
 */
#include "util/piece_rules.h"

#include "error.h"
#include "util/regional.h"

#include <QStringList>

#include <numeric>

namespace orimanta {

namespace {

constexpr const char* rulesSection = "Перевод";

enum RuleField { productCode, pieceWeight, unitRow };

[[noreturn]] void failOnRule(const QString& rule, ErrorCode code)
{
    throw Error(code, "Ошибка в правиле перевода в штуки «" + rule +
                          "».\nПравило имеет вид: код продукта;вес штуки;номер единицы веса от 1 до 4");
}

double field(const QString& rule, RuleField index)
{
    // A field that is absent comes back from value() as an empty text, so a rule that is too short
    // fails here as a type mismatch.
    if (const auto number = parseNumber(rule.split(';').value(index)))
        return *number;
    failOnRule(rule, ErrorCode::typeMismatch);
}

int gramsOfPiece(const QString& rule)
{
    // A rule that names no unit is in grams.
    const int unit = rule.count(';') < unitRow ? 1 : toWhole(field(rule, unitRow));
    const double weight = field(rule, pieceWeight);
    if (unit < 1 || unit > std::ssize(Ed_Ves) || weight < 0)
        failOnRule(rule, ErrorCode::outOfRange);
    // perGram is the number of units in one gram, so dividing leads back to grams: 0,5 in row 2 is
    // 0.5 / 0.001 = 500. A piece of half a gram or less becomes 0.
    return toWhole(weight / Ed_Ves[unit - 1].perGram);
}

} // namespace

void PieceRules::Load_Conversions() const
{
    rules_ = settings_.entries(rulesSection);
}

std::optional<QString> PieceRules::ruleFor(int code) const
{
    // The settings are asked before the cache, since rules_ would still hold the rules of a
    // section emptied meanwhile.
    if (settings_.entries(rulesSection).empty())
        return std::nullopt;
    if (rules_.empty())
        Load_Conversions();

    std::optional<QString> latest;
    // Runs to the end so that the later rule wins. Every product code is parsed on the way, so one
    // malformed code throws for any product.
    for (const Settings::Entry& rule : rules_) {
        if (toWhole(field(rule.value, productCode)) == code)
            latest = rule.value;
    }
    return latest;
}

bool PieceRules::Has_Piece_Rule(int code) const
{
    return ruleFor(code).has_value();
}

std::optional<QString> PieceRules::Convert_To_Pieces(double grams, int code, bool suffix) const
{
    const auto rule = ruleFor(code);
    if (!rule)
        return std::nullopt;
    // Both weights are whole grams here: 150 g at 100 g a piece gives "1 1/2".
    return Base_Func_KV::Fraction_Text(toWhole(grams), gramsOfPiece(*rule)) + (suffix ? " шт." : "");
}

double PieceRules::Divide_By_Piece(double grams, int code) const
{
    const auto rule = ruleFor(code);
    if (!rule)
        return grams;
    const int piece = gramsOfPiece(*rule);
    if (piece == 0)
        failOnRule(*rule, ErrorCode::divisionByZero);
    return grams / piece;
}

QString Base_Func_KV::Fraction_Text(int numerator, int denominator)
{
    if (denominator == 0)
        return "-1";
    // The divisor can't be 0, because the denominator isn't.
    const int divisor = GCD(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;

    const int whole = numerator / denominator;
    const int rest = numerator % denominator;
    if (rest == 0)
        return QString::number(whole);
    if (whole == 0)
        return QString("%1/%2").arg(rest).arg(denominator);
    // The whole part alone carries the sign: -150/100 gives "-1 1/2".
    return QString("%1 %2/%3").arg(whole).arg(std::abs(rest)).arg(denominator);
}

int Base_Func_KV::GCD(int a, int b)
{
    return static_cast<int>(std::gcd<std::int64_t, std::int64_t>(a, b));
}

} // namespace orimanta
