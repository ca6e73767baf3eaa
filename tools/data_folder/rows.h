#pragma once

#include <QDate>
#include <QString>

#include <map>
#include <vector>

/// What goes into the bases, as plain values. Weights are grams, prices roubles, the rest percentages.
namespace orimanta::data {

/// Grams in 100 g of a product's net weight or, for a way of cooking, the percentages that it keeps.
struct Nutrients {
    double protein{}, fat{}, sugars{}, starch{}, fibre{};
};

inline constexpr Nutrients keepsAll{100, 100, 100, 100, 100};

/// How many months, or variants of processing, the products table has room for.
inline constexpr int retentionSlots = 12;

struct Processing {
    QString name;
    double retention{};
};

struct Product {
    int code{};
    QString shortName, fullName;
    Nutrients nutrients;
    double retention = 100; ///< net weight as a percentage of gross weight
    /// The retention from January to December, which makes the product seasonal. The table keeps
    /// months and variants in the same fields, so a product has only one of the two.
    std::vector<double> months;
    std::vector<Processing> variants;
};

/// Products by code.
using Catalogue = std::map<int, Product>;

struct Supplier {
    QString name, comment;
};

struct Unit {
    QString caption;
    double perGram{};
};

struct PointOfSale {
    QString name;
    double markup{};
};

struct Price {
    int product{};
    double price{};
    double markup{};
    int unit = 1;
    int supplier = 1;
    QDate date;
};

/// A product's own markup at one point of sale.
struct PointMarkup {
    int product{};
    int point{};
    double markup{};
    QDate date;
};

/// Suppliers, units and points of sale get the IDs 1, 2, ... in their order.
struct Costing {
    std::vector<Supplier> suppliers;
    std::vector<Unit> units;
    std::vector<PointOfSale> points;
    std::vector<Price> prices;
    std::vector<PointMarkup> markups;
};

struct Ingredient {
    int product{};
    double gross{}, net{};
};

/// A dish, or a semi-finished product at the weight in which its dish uses it.
struct Recipe {
    QString name;
    QString yield; ///< of a dish possibly composite: "250/10"
    std::vector<Ingredient> ingredients;
    std::vector<Recipe> semiFinished;
    Nutrients kept = keepsAll;
};

/// Dishes get the numbers 1, 2, ... in their order.
struct Collection {
    QString name;
    std::vector<Recipe> dishes;
};

} // namespace orimanta::data
