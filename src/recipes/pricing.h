#pragma once

#include "model/context.h"

#include <map>
#include <optional>

namespace orimanta {

/// Which of the optional steps a product's price goes through.
struct PriceTerms {
    int IdSel = 0;            ///< supplier; 0 is the product's only one
    bool WithNac = true;      ///< apply the markup of the supplier's price row
    int IdReal = 0;           ///< point of sale; 0 is none
    bool WithUnitKoef = true; ///< per gram rather than per the unit of the price row
};

/// A product's price at a point as it stands before the point's rule for it.
struct UnruledPrice {
    double supplierPrice; ///< of the price row
    double markups;       ///< what the row's markup, the global markup and the point's own multiply it by

    /// The markup that the rule must carry for the price to come to `unitPrice` per unit of the price
    /// row. Throws where the price comes to 0, which no markup can raise.
    double ruleFor(double unitPrice) const;
};

/// Prices products on the same terms. It reads the markups and unit factors that they share once, so it
/// is made anew for each command.
class ProductPricer {
public:
    ProductPricer(const Context& context, const PriceTerms& terms);

    /// The supplier's price with, in this order, the row's markup, the product's markup at the point,
    /// the unit factor, the global markup and the point's own. 0 unless exactly one price row answers;
    /// among several of any supplier, those whose supplier or unit is gone don't count (a row without a
    /// unit has lost nothing).
    double price(int KodProd) const;
    /// The price before the point's rule, from the row that price() reads; none where it finds none.
    std::optional<UnruledPrice> withoutPointRule(int KodProd) const;

private:
    db::RecordSet priceRows(int KodProd) const;
    double withRowMarkup(double price, const db::RecordSet& row) const;
    double withSharedMarkups(double price) const;
    double withPointRule(double price, int KodProd) const;
    double unitFactor(int unit) const;

    const Context& context_;
    PriceTerms terms_;
    double globalMarkup_;
    int pointMarkup_;
    mutable std::map<int, double> unitFactors_; ///< read, by unit
};

namespace Продукты {

/// The price of a single product; see ProductPricer.
double Get_Price_Prod(const Context& context, int KodProd, const PriceTerms& terms);

} // namespace Продукты

} // namespace orimanta
