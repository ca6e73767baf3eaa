#pragma once

#include "data_folder/rows.h"
#include "db/database.h"

/// Writes bases under the standard table names. Everything here throws on a failure.
namespace orimanta::data {

/// Appends rows to a table. Many rows are quick only inside one transaction.
class TableWriter {
public:
    TableWriter(db::Database base, const QString& table, const QStringList& fields);

    void add(const db::Values& row) const { base_.execute(sql_, row); }

private:
    db::Database base_;
    QString sql_;
};

// Each makes a new file, with the folders on the way to it.
void writeCostingBase(const QString& file, const Costing& costing);
void writeProductBase(const QString& file, const Catalogue& products);
void writeDishBase(const QString& file, const std::vector<Collection>& collections, const Catalogue& products,
                   int textKey = 0);

// Each appends to a base that exists.
void addCosting(const db::Database& costingBase, const Costing& costing);
void addProducts(const db::Database& productBase, const Catalogue& products);
/// Gives the name of the collection's new recipe table.
QString addCollection(const db::Database& dishBase, const Collection& collection, const Catalogue& products,
                      int textKey = 0);

} // namespace orimanta::data
