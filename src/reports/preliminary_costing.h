#pragma once

#include "recipes/dish_lists.h"
#include "reports/dish_costing.h"

namespace orimanta::reports {

/// Lists and costs the recipes of the dish base that was open when it was made. The composer re-points the
/// dish slot as the user walks its tree, and another base may hold another recipe under the same name.
class PreliminaryCosting {
public:
    /// Throws when no dish base is open.
    explicit PreliminaryCosting(const Context& context);

    std::vector<mDi::Node> collections() const;
    std::vector<mDi::Node> dishes(const mDi::Node& collection) const;

    /// Costs the dish without a markup, outside any composed menu, and registers its card. An empty yield
    /// means the recipe's own. No value when the dish cannot be costed, of which the user has been told.
    std::optional<DishCosting> cost(const mDi::Node& dish, const QString& yield, int pointOfSale,
                                    Problems& problems) const;

private:
    /// Runs the work in the program's context, except that the dish slot holds this object's base.
    template <class Work>
    auto onOwnBase(Work work) const;

    const Context& context_;
    QString file_;
    db::Database base_;
};

} // namespace orimanta::reports
