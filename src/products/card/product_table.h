#pragma once

#include "products/card/price_table.h"

#include <vector>

namespace orimanta {

/// A line of the product lists.
struct ProductEntry {
    int code = 0;
    QString caption;
};

struct ProductNames {
    QString fullName;
    QString shortName;

    bool operator==(const ProductNames&) const = default;
};

/// The products of the base that was in use when the table was made. It keeps to that base after a
/// switch, so a code read from one base never leads into another.
class ProductTable {
public:
    explicit ProductTable(const Context& context)
        : base_(context.productBase()), table_(context.config.sTbProd)
    {
    }

    /// In table order.
    std::vector<ProductEntry> list() const;
    ProductEntry entry(int code) const;
    ProductNames names(int code) const;

    /// Gives the new product's code: the first one above the largest that has no prices or markups.
    int add(const PriceTable& prices) const;
    /// Its prices and markups stay in the costing base.
    void remove(int code) const;
    /// A name that its field refuses does not hold back the other one. Gives the refusals.
    [[nodiscard]] std::vector<Error> storeNames(int code, const ProductNames& names) const;

    /// The product's row. Throws when the product has gone.
    db::RecordSet open(int code) const;
    /// Reads, changes and stores the product's row in one transaction.
    void edit(int code, const std::function<void(db::RecordSet&)>& change) const;

private:
    db::RecordSet find(int code) const;

    db::Database base_;
    QString table_;
};

inline constexpr const char* noSuchProduct = "Продукт не обнаружен";

} // namespace orimanta
