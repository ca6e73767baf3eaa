/*
 * Turns the tables of suppliers, units, points of sale, markups and prices into a costing whose
 * rows refer to one another by number. Suppliers and units must be read before prices, which look
 * up both by name. An additional costing reuses the standard suppliers and units, so their numbers
 * hold in it as well. The products are kept by reference and must outlive this object.
 */
#include "data_folder/costing_sources.h"

namespace orimanta::data {
namespace {

/// Appends the row and makes its name stand for the ID that it will get.
template <typename Row>
void addNamed(std::vector<Row>& rows, Row row, Names<int>& ids, const SourceLine& line)
{
    // The row goes in first, so that the size is its place counted from 1: the first supplier gets
    // 1. The rows must later be written in this same order.
    rows.push_back(std::move(row));
    ids.define(line, 0, static_cast<int>(rows.size()));
}

Names<int> readPoints(const QString& folder, std::vector<PointOfSale>& points)
{
    Names<int> ids("точка");
    for (const SourceLine& row : readTable(folder + "/points.tsv", {"Точка", "Наценка"}))
        addNamed(points, {row.name(0), row.number(1)}, ids, row);
    return ids;
}

} // namespace

CostingSources::CostingSources(const QString& folder, const ProductSources& products) : products_(products)
{
    for (const SourceLine& row : readTable(folder + "/suppliers.tsv", {"Поставщик", "Комментарий"}))
        addNamed(costing_.suppliers, {row.name(0), row.cells()[1]}, suppliers_, row);
    for (const SourceLine& row : readTable(folder + "/units.tsv", {"Единица", "На грамм"}))
        addNamed(costing_.units, {row.name(0), row.positive(1)}, units_, row);

    const Names<int> points = readPoints(folder, costing_.points);
    for (const SourceLine& row : readTable(folder + "/markups.tsv", {"Продукт", "Точка", "Наценка", "Дата"}))
        costing_.markups.push_back(
            {products.find(row).code, points.find(row, 1), row.number(2), row.date(3)});

    const std::map<int, Price> prices = readPrices(folder);
    // Going through the catalogue rather than the file puts the prices in order of product code
    // and finds a product without one.
    for (const auto& [code, product] : products.catalogue()) {
        if (!prices.contains(code))
            throw Error(ErrorCode::invalidArgument,
                        QString("%1/prices.tsv: нет цены продукта «%2»").arg(folder, product.shortName));
        costing_.prices.push_back(prices.at(code));
    }
}

// The points are numbered from 1 again and the markups stay empty. Since each product has a
// standard price, going through those also reaches all the folder's own prices: with three
// standard prices and one own, the result has three.
Costing CostingSources::withPricesOf(const QString& folder) const
{
    Costing costing{.suppliers = costing_.suppliers, .units = costing_.units};
    readPoints(folder, costing.points);
    const std::map<int, Price> own = readPrices(folder);
    for (const Price& price : costing_.prices)
        costing.prices.push_back(own.contains(price.product) ? own.at(price.product) : price);
    return costing;
}

std::map<int, Price> CostingSources::readPrices(const QString& folder) const
{
    std::map<int, Price> prices;
    for (const SourceLine& row :
         readTable(folder + "/prices.tsv", {"Продукт", "Поставщик", "Единица", "Цена", "Наценка", "Дата"})) {
        // The fields follow the order of the struct, not that of the columns, hence the mixed cell
        // numbers.
        const Price price{.product = products_.find(row).code,
                          .price = row.positive(3),
                          .markup = row.number(4),
                          .unit = units_.find(row, 2),
                          .supplier = suppliers_.find(row, 1),
                          .date = row.date(5)};
        // A second price for a product is an error and does not replace the first.
        if (!prices.emplace(price.product, price).second)
            row.fail("цена этого продукта уже задана");
    }
    return prices;
}

} // namespace orimanta::data
