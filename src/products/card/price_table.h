#pragma once

#include "model/choice.h"
#include "model/context.h"

#include <vector>

namespace orimanta {

/// What a supplier asks for one unit of a product.
struct PriceRow {
    int id = 0;
    Choice supplier;
    Choice unit;
    std::optional<double> price;
    std::optional<double> markup;
    QString quantity;
    QString date;
};

/// The supplier price rows of the costing base in use. A write changes one field and no other.
class PriceTable {
public:
    explicit PriceTable(const Context& context) : context_(context) {}

    /// The product's rows whose supplier and unit exist, in table order.
    std::vector<PriceRow> rows(int code) const;
    /// Whether any row, a markup or one that cannot be shown included, bears this code.
    bool hasRows(int code) const;
    /// Gives a product without rows to show one of the oldest supplier, unless there is no supplier or no
    /// unit.
    void addDefaultRow(int code) const;

    void storePrice(int rowId, double price) const;
    void storeMarkup(int rowId, double percent) const;
    void storeUnit(int rowId, int unitId) const;

private:
    bool hasUnit(const db::Value& unitId) const;
    void inheritPrice(db::RecordSet& added, int code) const;
    void store(int rowId, const QString& field, const db::Value& value) const;

    const Context& context_;
};

inline constexpr const char* noSuchRow = "Не удалось найти запись";

} // namespace orimanta
