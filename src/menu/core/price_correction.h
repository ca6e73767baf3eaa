#pragma once

#include "model/composed_menu.h"
#include "model/context.h"

namespace orimanta {

/// Gives a product of the menu a new unit price at one point of sale.
class ProductPriceCorrection {
public:
    /// No value when the product has no supplier's price row. Throws for a line without gross weight
    /// and for a unit without abbreviation or factor.
    static std::optional<ProductPriceCorrection> prepare(const Context& context, const MenuProdLine& line,
                                                         int pointOfSale);

    const QString& unitName() const { return supply_.unitName; }
    /// What the line costs now, per that unit.
    double currentPrice() const { return currentPrice_; }
    bool isCurrent(double price) const;

    /// Stores the price in the costing base, then recomputes the product's lines in the whole menu.
    void apply(double price, ComposedMenu& menu) const;

private:
    struct Supply {
        int rowId;
        double price;
        int unitId;
        QString unitName;
        double unitsPerGram;
    };

    ProductPriceCorrection(const Context& context, const MenuProdLine& line, int pointOfSale, Supply supply);

    void store(double price) const;
    double newCost(const MenuProdLine& line, double price) const;

    const Context& context_;
    int product_;
    int pointOfSale_;
    Supply supply_;
    double currentPrice_;
};

} // namespace orimanta
