#pragma once

#include "model/context.h"

#include <optional>
#include <vector>

namespace orimanta {

// What the trees show of the dish base that is open now. Failures throw, except where it says otherwise.

struct Collection {
    QString name;
    QString table;
};

struct ListedRecipe {
    QString name;
    QString yield;
    bool complete = true; ///< false when the base holds no name or no yield at all

    /// "Суп     [250/10]"
    QString label() const;
};

struct ListedProduct {
    QString name;
    QString netWeight; ///< with three decimals, or as stored when it is no number

    /// "Морковь     [12,500]"
    QString label() const;
};

/// In table order.
std::vector<Collection> listCollections(const Context& context);
/// The first collection of this name.
std::optional<Collection> findCollection(const Context& context, const QString& name);
/// Ordered by the Windows-1251 codes of the names.
std::vector<ListedRecipe> listRecipes(const Context& context, const QString& table);
/// In table order, the products of the recipe's semi-finished products included.
std::vector<ListedProduct> listProducts(const Context& context, const QString& table, const QString& recipe);

namespace Nexter {

/// The name of the collection with exactly this recipe table, or "".
QString Get_Base_Name_By_Table(const Context& context, const QString& table);

} // namespace Nexter

/// The nodes of the preliminary costing's tree.
namespace mDi {

struct Node {
    QString key; ///< "lst2" for a collection, "bld00020015" for one of its recipes
    QString text;
    QString table;  ///< the collection's recipe table
    QString recipe; ///< empty for a collection
};

std::vector<Node> Fill_Bases_Tree(const Context& context);
/// The children of a collection node. Reports a failure itself and gives the nodes made before it.
std::vector<Node> trShowDishes(const Context& context, const QString& collectionKey);

} // namespace mDi

} // namespace orimanta
