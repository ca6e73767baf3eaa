#pragma once

#include "settings/settings.h"

#include <array>
#include <optional>

namespace orimanta {

struct WeightUnit {
    const char* name;
    double perGram;
    const char* abbreviation;
};

inline constexpr std::array<WeightUnit, 4> Ed_Ves{{
    {"Стандартные (г)", 1, "г"},
    {"Килограмм (кг)", 0.001, "кг"},
    {"Центнер (ц)", 0.00001, "ц"},
    {"Тонна (т)", 0.000001, "т"},
}};

/// Products that are used by the piece while recipes count grams. A rule is a value of the settings
/// section "Перевод": product code; weight of a piece; row of Ed_Ves. Of two rules for one product
/// the later holds. The rules are read once in a run, but emptying the section acts at once.
/// A malformed rule throws.
class PieceRules {
public:
    explicit PieceRules(const Settings& settings) : settings_(settings) {}

    bool Has_Piece_Rule(int code) const;
    bool Is_Piece_Prod(int code) const { return Has_Piece_Rule(code); }

    /// "1 1/2", with the suffix "1 1/2 шт."; no value for a product that stays in grams.
    std::optional<QString> Convert_To_Pieces(double grams, int code, bool suffix) const;
    /// The number of pieces, or the grams themselves for a product without a rule.
    double Divide_By_Piece(double grams, int code) const;

private:
    void Load_Conversions() const;
    std::optional<QString> ruleFor(int code) const;

    const Settings& settings_;
    mutable std::vector<Settings::Entry> rules_;
};

namespace Base_Func_KV {

/// A whole number and a reduced proper fraction; "-1" for the denominator 0.
QString Fraction_Text(int numerator, int denominator);
int GCD(int a, int b);

} // namespace Base_Func_KV

} // namespace orimanta
