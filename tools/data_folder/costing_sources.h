#pragma once

#include "data_folder/product_sources.h"

namespace orimanta::data {

/// The standard costing base. It must give every product one price: with none or with two, the program
/// would cost the product at nothing without saying so.
class CostingSources {
public:
    CostingSources(const QString& folder, const ProductSources& products);

    const Costing& costing() const { return costing_; }
    /// An additional base, with points of sale and some prices of its own.
    Costing withPricesOf(const QString& folder) const;

private:
    std::map<int, Price> readPrices(const QString& folder) const;

    const ProductSources& products_;
    Names<int> suppliers_{"поставщик"};
    Names<int> units_{"единица"};
    Costing costing_;
};

} // namespace orimanta::data
