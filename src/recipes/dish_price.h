#pragma once

#include "model/composed_menu.h"
#include "model/context.h"

#include <optional>

namespace orimanta {

/// The amount raised by a percentage: every markup, and VAT, is applied this way.
double withMarkup(double amount, double percent);

/// Percent; no value while VAT is off or its rate is 0 or no number. A switch that is no number throws.
std::optional<double> vatRate(const Settings& settings);

/// What the line adds to the price of its dish. A product used by the piece is priced per piece, so it
/// counts its pieces in place of its grams; without a gross weight it throws.
double lineCost(const MenuProdLine& line, const PieceRules& pieces);
/// The cost of the raw set of one portion, before the dish markup and VAT.
double rawCost(const ProductLines& lines, const PieceRules& pieces);

/// The sale price of one portion: the raw cost, then the markup, then VAT. Nothing is rounded.
double salePrice(const Context& context, const ProductLines& lines, double markup);
/// The markup at which the portion sells for exactly this price. Throws when the lines cost nothing.
double markupForPrice(const Context& context, const ProductLines& lines, double price);

namespace Function {

/// The sale price of the dish with this store index; 0 for an index beyond the store.
double Calc_Price_Bludo(const Context& context, const ComposedMenu& menu, int Index, double Markup);

} // namespace Function

} // namespace orimanta
