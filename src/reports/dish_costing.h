#pragma once

#include "model/composed_menu.h"
#include "reports/problems.h"

#include <optional>
#include <vector>

namespace orimanta::reports {

/// A costing counts its norms and sums for this many portions.
inline constexpr int costedPortions = 100;

/// The figures of a costing, unrounded, as the costing card and the preliminary costing show them.
struct DishCosting {
    struct Row {
        QString name;
        double norm = 0;               ///< gross weight of 100 portions, in shown units
        std::optional<QString> pieces; ///< the same as "12 1/2 шт.", for a product used by the piece
        double net = 0;                ///< grams in one portion
        std::optional<double> price;   ///< of a shown unit, or of the unit of the recalculation
        std::optional<double> sum;     ///< for 100 portions
    };
    struct Total {
        QString label;
        std::optional<double> amount;
    };

    /// Whether it reaches the price that the guest pays.
    bool hasPrice() const { return totals.back().amount.has_value(); }

    std::vector<Row> rows;
    /// The raw set of 100 portions, the markup unless it is 0, the sale price, the price with VAT if on.
    std::vector<Total> totals;
    QString yieldLabel;
    QString yield;
};

struct CostingTerms {
    double gramsPerUnit = 1; ///< scales the norm and the price together; never 0
    double markup = 0;       ///< percent
    double startingCost = 0; ///< of one portion, before its products
};

/// The setting behind CostingTerms::gramsPerUnit. A bad one is a problem and counts 1.
double readGramsPerUnit(const Settings& settings, Problems& problems);

/// A figure that cannot be computed is left out and added to the problems. So are the totals that rest on
/// it: a price that lacks a product must never be signed.
DishCosting costDish(const Context& context, const ProductLines& lines, const CostingTerms& terms,
                     Problems& problems);

} // namespace orimanta::reports
