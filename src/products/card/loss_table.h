#pragma once

#include "products/card/product_table.h"

namespace orimanta {

/// How much of a product survives mechanical processing, in percent of its gross weight.
struct Losses {
    enum class Kind { standard, variants, seasonal };

    /// Named variants and months share the slots from 1 to this one.
    static constexpr int slotCount = 12;
    static constexpr int standardSlot = 0;

    struct Line {
        int slot = standardSlot;
        QString name;
        std::optional<double> retention;
    };

    Kind kind = Kind::standard;
    std::vector<Line> lines;
};

/// A retention is shown and typed as it is stored, or as the grams that give 100 g after processing.
class LossScale {
public:
    explicit LossScale(const Settings& settings);

    QString header() const;
    /// No value where there is nothing to convert.
    std::optional<double> shown(std::optional<double> retention) const;
    std::optional<double> retention(double typed) const { return shown(typed); } // its own inverse

private:
    bool percent_;
};

/// The processing fields of one product.
class LossTable {
public:
    LossTable(ProductTable products, int code) : products_(std::move(products)), code_(code) {}

    Losses read() const;

    /// Only the flag changes: the slots keep their names and values.
    void storeSeasonal(bool seasonal) const;
    void storeName(int slot, const QString& name) const;
    void storeRetention(int slot, double retention) const;

    /// Gives the new variant's slot, or no value when all are taken. A product without variants
    /// first gets one that keeps its standard value.
    std::optional<int> addVariant() const;
    /// Later variants move up. The last but one leaves the other's value as the standard one.
    void removeVariant(int slot) const;
    /// Copies the variant's value into the standard one.
    void makeDefault(int slot) const;

private:
    ProductTable products_;
    int code_;
};

} // namespace orimanta
