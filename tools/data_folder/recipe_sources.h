#pragma once

#include "data_folder/product_sources.h"

#include <span>

namespace orimanta::data {

/// The ways of cooking and the semi-finished products, from which collections of dishes are read.
class RecipeSources {
public:
    RecipeSources(const QString& folder, const ProductSources& products);

    /// One collection from each file of the folder, in the order of their names.
    std::vector<Collection> collectionsOf(const QString& folder) const;

private:
    using Lines = std::span<const SourceLine>;

    Collection readCollection(const QString& file) const;
    /// Reads the recipe at the front of the lines and takes it off them.
    Recipe takeRecipe(Lines& lines) const;
    void addComponent(Recipe& recipe, const SourceLine& line) const;

    const ProductSources& products_;
    Names<Nutrients> cooking_{"обработка"};
    Names<Recipe> semiFinished_{"полуфабрикат"};
};

} // namespace orimanta::data
