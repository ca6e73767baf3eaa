#pragma once

#include "model/lines.h"
#include "settings/settings.h"

#include <QStringList>

#include <optional>

namespace orimanta {

// A menu dish carries its proteins, fats, carbohydrates and energy as a text in one of three forms:
//   energy  "206"
//   line    "белки - 12,3 г, жиры - 4,0 г, углеводы - 30,1 г, калорийность - 206 ккал."
//   full    "12,3;4,0;30,1;206"

/// Whether any display mode asks for the composition of the dishes. A mode that is no number throws.
bool isCompositionWanted(const Settings& settings);

namespace Блюдо_ХС {

/// The text for a portion, by default the dish's own yield. The full form wins over the line and the
/// line over the energy; with no mode on the text is empty. Throws for a dish without a yield.
QString Get_HS_Summary(const Settings& settings, const HsNode& dish, const QString& Portion = {});

} // namespace Блюдо_ХС

/// The same text, in whichever form, for a portion that is `factor` times as large.
QString scaledCompositionText(const QString& text, double factor);

/// The kilocalories of a text in the energy form; no value for any other text.
std::optional<double> energyFormValue(const QString& text);
/// The four figures of a text in the full form; none for any other text.
QStringList fullFormFigures(const QString& text);

} // namespace orimanta
