#pragma once

#include "recipes/points_of_sale.h"

#include <map>

namespace orimanta {

/// What the price statement is made of, from the costing and product bases in use.
struct PriceList {
    /// A supplier's price of a product.
    struct Line {
        int KodProd = 0;
        QString name;
        std::optional<double> price;
        QString unit;
        std::optional<double> markup;
    };

    /// By the point's ID and the product's code. A markup row may hold no percentage.
    using Markups = std::map<std::pair<int, int>, std::optional<double>>;

    std::vector<Line> lines; ///< in table order, without those whose product or unit is gone
    std::vector<PointOfSale> points;
    Markups markups;
};

PriceList readPriceList(const Context& context);

} // namespace orimanta
