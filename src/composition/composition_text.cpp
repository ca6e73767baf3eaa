/*
 * Writes a dish's composition as text for one portion and reads or rescales such a text later. The
 * figures are computed from the dish's totals and its yield, and the display modes decide which of
 * the three forms carries them. Rescaling works on the text alone, so it needs neither the dish
 * nor the settings.
 */
#include "composition/composition_text.h"

#include "util/option_values.h"
#include "util/regional.h"
#include "util/yields.h"

#include <QRegularExpression>

namespace orimanta {

namespace {

constexpr char16_t fullFormSeparator = u';';

/// Grams to one decimal, whole kilocalories.
struct Figures {
    QString proteins, fats, carbohydrates, energy;
};

Figures figuresOf(const HsNode& dish, const QString& portion)
{
    const double dishYield = Base_Func_KV::Sum_Out(dish.out);
    const double portionYield = portion.isEmpty() ? dishYield : Base_Func_KV::Sum_Out(portion);
    const auto perPortion = [&](double amount, int decimals) {
        // Amounts belong to the whole dish, so 24 g in a yield of 200 give 12,0 for a portion of
        // 100.
        return fixedText(divide(amount, dishYield) * portionYield, decimals);
    };
    // Kr and MD have separate factors here although they are printed as one sum. Bel 10, Gir 10,
    // Kr 20 and MD 10 give 38 + 40 + 82 + 90 = 250.
    const double kilocalories = 3.8 * dish.MD + 4 * dish.Bel + 4.1 * dish.Kr + 9 * dish.Gir;
    return {perPortion(dish.Bel, 1), perPortion(dish.Gir, 1), perPortion(dish.Kr + dish.MD, 1),
            perPortion(kilocalories, 0)};
}

} // namespace

bool isCompositionWanted(const Settings& settings)
{
    return wholeValue(settings, option::bShowHSMenu) != 0 || wholeValue(settings, option::bShowECOnly) != 0 ||
           wholeValue(settings, option::bShowFullHS) != 0;
}

QString Блюдо_ХС::Get_HS_Summary(const Settings& settings, const HsNode& dish, const QString& Portion)
{
    const bool energyOnly = wholeValue(settings, option::bShowECOnly) == 1;
    const bool line = wholeValue(settings, option::bShowHSMenu) == 1;
    const bool full = wholeValue(settings, option::bShowFullHS) == 1;
    if (!energyOnly && !line && !full)
        return {};

    const auto [proteins, fats, carbohydrates, energy] = figuresOf(dish, Portion);
    if (full)
        return QStringList{proteins, fats, carbohydrates, energy}.join(fullFormSeparator);
    if (line)
        return QString("белки - %1 г, жиры - %2 г, углеводы - %3 г, калорийность - %4 ккал.")
            .arg(proteins, fats, carbohydrates, energy);
    return energy;
}

QString scaledCompositionText(const QString& text, double factor)
{
    // In every form each number is an amount in the portion. It keeps its count of decimals.
    static const QRegularExpression figure("[0-9]+(?:,([0-9]+))?");
    QString scaled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : figure.globalMatch(text)) {
        scaled += text.sliced(copied, match.capturedStart() - copied);
        // Group 1 is the fraction, and its length is 0 for a whole number. With a factor of 2,
        // "12,3" becomes "24,6" and "206" becomes "412".
        scaled +=
            fixedText(toNumber(match.capturedView()) * factor, static_cast<int>(match.capturedLength(1)));
        copied = match.capturedEnd();
    }
    return scaled + text.sliced(copied);
}

std::optional<double> energyFormValue(const QString& text)
{
    return parseNumber(text);
}

QStringList fullFormFigures(const QString& text)
{
    const QStringList figures = text.split(fullFormSeparator);
    // The other two forms hold no semicolon and split into a single piece.
    return figures.size() == 4 ? figures : QStringList();
}

} // namespace orimanta
