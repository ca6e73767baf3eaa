#pragma once

#include "products/card/price_table.h"

namespace orimanta {

/// A product's markup at one point of sale.
struct Markup {
    int rowId = 0;
    Choice point;
    std::optional<double> percent;

    double price(double basePrice) const;
    /// The markup that turns the base price into this one. Throws for a base price of 0.
    static double percentFor(double price, double basePrice);
};

/// The markup rows of one product. Points are told apart by their keys, since names may repeat.
/// Every write dates the row.
class MarkupTable {
public:
    MarkupTable(const Context& context, int code) : context_(context), code_(code) {}

    /// Oldest first, without those of deleted points.
    std::vector<Markup> rows() const;
    /// The supplier's price with its own and the global markup.
    double basePrice(int supplierId) const;

    int pointCount() const;
    bool hasPoint(int pointId) const;
    /// The points at which the product has no markup row.
    std::vector<Choice> freePoints() const;

    /// A row without a markup yet, unless the point has a row already.
    void add(int pointId) const;
    /// Throws when the point has another row, since costing reads only one of them.
    void storePoint(int rowId, int pointId) const;
    void storePercent(int rowId, double percent) const;
    void remove(int rowId) const;

private:
    db::RecordSet open(const QString& field, int key) const;
    void store(int rowId, const QString& field, const db::Value& value) const;
    void saveDated(db::RecordSet& row) const;

    const Context& context_;
    int code_;
};

} // namespace orimanta
