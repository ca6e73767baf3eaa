/*
 * Builds the catalogue from three tables and keeps a second index from short name to code, through
 * which the other sources find a product. The products must be read first, because seasons and
 * variants are added to entries that exist, and seasons before variants, because a seasonal
 * product may have no variants. An additional base gets a changed copy, and the standard catalogue
 * stays as it was.
 */
#include "data_folder/product_sources.h"

namespace orimanta::data {

QStringList nutrientColumns()
{
    return {"Белки", "Жиры", "Сахара", "Крахмал", "Клетчатка"};
}

// Reads five neighbouring cells in the order of nutrientColumns; firstCell is the place of the
// proteins, counted from 0.
Nutrients readNutrients(const SourceLine& line, int firstCell)
{
    return {line.percent(firstCell), line.percent(firstCell + 1), line.percent(firstCell + 2),
            line.percent(firstCell + 3), line.percent(firstCell + 4)};
}

ProductSources::ProductSources(const QString& folder)
{
    readProducts(folder + "/products.tsv");
    readSeasons(folder + "/seasons.tsv");
    readVariants(folder + "/variants.tsv");
}

void ProductSources::readProducts(const QString& file)
{
    const QStringList columns =
        QStringList{"Код", "Продукт", "Полное имя", "Сохранность"} + nutrientColumns();
    for (const SourceLine& row : readTable(file, columns)) {
        // A text that is no whole number becomes 0, so the test below refuses it together with
        // zero and negative codes.
        const int code = row.cells().front().toInt();
        if (code <= 0 || products_.contains(code))
            row.fail("код должен быть целым числом больше нуля и не повторяться");
        codes_.define(row, 1, code);
        // The nutrients precede the retention here, although the table has them after it.
        products_[code] = {code, row.name(1), row.name(2), readNutrients(row, 4), row.positive(3)};
    }
}

void ProductSources::readSeasons(const QString& file)
{
    QStringList columns{"Продукт"};
    for (int month = 1; month <= retentionSlots; ++month)
        columns << QString::number(month);
    for (const SourceLine& row : readTable(file, columns)) {
        Product& product = products_.at(find(row).code);
        // One line fills all the months, so months that are not empty mean a second line for the
        // product.
        if (!product.months.empty())
            row.fail("сохранность этого продукта по месяцам уже задана");
        for (int month = 1; month <= retentionSlots; ++month)
            product.months.push_back(row.positive(month));
    }
}

void ProductSources::readVariants(const QString& file)
{
    for (const SourceLine& row : readTable(file, {"Продукт", "Обработка", "Сохранность"})) {
        Product& product = products_.at(find(row).code);
        if (!product.months.empty())
            row.fail("у сезонного продукта не бывает вариантов обработки");
        // A base has just this many pairs of fields for variants.
        if (product.variants.size() == retentionSlots)
            row.fail("у продукта слишком много вариантов обработки");
        product.variants.push_back({row.name(1), row.positive(2)});
    }
}

// Products that the table leaves out keep their standard figures. A listed one with 80 gets 80 for
// each month and is therefore written as seasonal; its variants go, as such a product has none.
Catalogue ProductSources::withRetentionOf(const QString& folder) const
{
    Catalogue products = products_;
    for (const SourceLine& row : readTable(folder + "/retention.tsv", {"Продукт", "Сохранность"})) {
        Product& product = products.at(find(row).code);
        product.retention = row.positive(1);
        // Only the figures of the months reach a costing; otherwise the recipe's own gross weight holds.
        product.months.assign(retentionSlots, product.retention);
        product.variants.clear();
    }
    return products;
}

} // namespace orimanta::data
