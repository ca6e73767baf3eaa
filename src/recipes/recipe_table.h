#pragma once

#include "model/context.h"
#include "recipes/recipe_fields.h"

namespace orimanta {

/// The queries on one recipe table of the current dish base. Rows come in table order.
class RecipeTable {
public:
    RecipeTable(const Context& context, const QString& name);

    /// Every field of every row of the recipe.
    db::RecordSet allRows(const QString& recipe) const;
    /// Yield and number of the recipe's rows that have no parent and do have a yield.
    db::RecordSet topRows(const QString& recipe) const;
    /// Code, weights and names of its products, those of its semi-finished products included.
    db::RecordSet productRows(const QString& recipe) const;
    /// Name and yield of every recipe, ordered by the stored name.
    db::RecordSet headings() const;
    /// For a table without headings. Throws when it has row codes and not even a product among them,
    /// which is how a base written with another key looks.
    void requireMatchingKey() const;

    /// Follows the cursor of the rows.
    RecipeFields fields(const db::RecordSet& rows) const { return {rows, key_, prompts_}; }

private:
    db::RecordSet select(const QString& fields, const QString& clauses, const QStringList& texts) const;

    db::Database base_;
    QString name_;
    TextKey key_;
    Prompts& prompts_;
};

} // namespace orimanta
