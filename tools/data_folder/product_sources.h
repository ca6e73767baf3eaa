#pragma once

#include "data_folder/rows.h"
#include "data_folder/source_text.h"

namespace orimanta::data {

/// The standard products, which every other source names by their short names.
class ProductSources {
public:
    explicit ProductSources(const QString& folder);

    const Catalogue& catalogue() const { return products_; }
    bool has(const QString& name) const { return codes_.has(name); }
    /// The product that the line's first cell names.
    const Product& find(const SourceLine& line) const { return products_.at(codes_.find(line, 0)); }

    /// The catalogue of an additional base.
    Catalogue withRetentionOf(const QString& folder) const;

private:
    void readProducts(const QString& file);
    void readSeasons(const QString& file);
    void readVariants(const QString& file);

    Catalogue products_;
    Names<int> codes_{"продукт"};
};

/// The names of the columns that readNutrients reads.
QStringList nutrientColumns();
Nutrients readNutrients(const SourceLine& line, int firstCell);

} // namespace orimanta::data
