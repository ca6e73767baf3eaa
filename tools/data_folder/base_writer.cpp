/*
 * Creates database files and appends products, costings and recipe collections to them. A new file
 * gets its tables from a schema text, then its rows and then its look-up indexes, all inside one
 * transaction. Rows go through TableWriter, which binds values by position, so the order of the
 * field names and the order of the values in a row must change together.
 */
#include "data_folder/base_writer.h"

#include "data_folder/data_folder.h"
#include "data_folder/recipe_rows.h"
#include "data_folder/source_text.h"
#include "db/indexes.h"
#include "recipes/codec.h"
#include "util/regional.h"

#include <QDir>
#include <QRegularExpression>

namespace orimanta::data {
namespace {

// Comments go before the text is split into statements, because a semicolon inside one would cut a
// statement in two. Quoted text in a schema must hold neither "--" nor a semicolon.
QString schema(const QString& name)
{
    static const QRegularExpression comment("--[^\n]*");
    return readText(QString("%1/schema/%2.sql").arg(starterSources, name)).remove(comment);
}

void createBase(const QString& file, const QString& schemaName,
                const std::function<void(const db::Database&)>& fill)
{
    // An existing file is refused before any folder is made, so nothing is overwritten.
    if (QFileInfo::exists(file) || !QDir().mkpath(QFileInfo(file).path()))
        throw Error(ErrorCode::ioFailure, "Не удалось создать новую базу " + file);
    const db::Database base(file, db::Access::create);
    base.transaction([&] {
        // Without trimmed(), the line break after the last semicolon would count as a statement,
        // since SkipEmptyParts drops just the parts of no length.
        for (const QString& statement : schema(schemaName).trimmed().split(';', Qt::SkipEmptyParts))
            base.execute(statement);
        fill(base);
        db::addLookUpIndexes(base);
    });
}

db::Value dateOrNull(QDate date)
{
    return date.isValid() ? db::Value(date) : db::Value();
}

// Five fixed fields and then a pair for each slot, in the order in which productRow gives the
// values.
QStringList productFields()
{
    QStringList fields{"Код", "Имя", "Имя2", "l72", "Out"};
    for (int slot = 1; slot <= retentionSlots; ++slot)
        fields << "Список" + QString::number(slot) << "Потери" + QString::number(slot);
    return fields;
}

// Months take precedence over variants. A seasonal product leaves the first value of a pair null
// and puts the month's figure in the second; otherwise a pair holds a variant's name and figure.
// With two variants the first two pairs are filled and the rest stay null, so the row has the same
// length for any product.
db::Values productRow(const Product& product)
{
    const bool seasonal = !product.months.empty();
    db::Values row{product.code, product.shortName, product.fullName, seasonal ? 1 : 0, product.retention};
    for (std::size_t slot = 0; slot < retentionSlots; ++slot) {
        if (slot < product.months.size())
            row.insert(row.end(), {db::Value(), product.months[slot]});
        else if (!seasonal && slot < product.variants.size())
            row.insert(row.end(), {product.variants[slot].name, product.variants[slot].retention});
        else
            row.resize(row.size() + 2);
    }
    return row;
}

// Takes the lowest free number: with bl1 and bl3 present it gives bl2.
QString freeRecipeTable(const db::Database& dishBase)
{
    for (int number = 1;; ++number)
        if (const QString table = "bl" + QString::number(number); !dishBase.hasTable(table))
            return table;
}

// An empty text is stored as null and is not encoded; numbers arrive here as texts and are encoded
// like the rest.
db::Values encoded(const QStringList& texts, TextKey key)
{
    db::Values values;
    for (const QString& text : texts)
        values.push_back(text.isEmpty() ? db::Value() : Секретность::Encode_Str(text, key));
    return values;
}

} // namespace

TableWriter::TableWriter(db::Database base, const QString& table, const QStringList& fields)
    : base_(std::move(base))
{
    QStringList names;
    for (const QString& field : fields)
        names << db::quoted(field);
    // Two fields give the placeholders "?, ?". The names go in through one arg() call, so a
    // percent sign in one of them is not taken for a place to fill.
    sql_ = QString("INSERT INTO %1 (%2) VALUES (%3)")
               .arg(db::quoted(table), names.join(", "), QStringList(fields.size(), "?").join(", "));
}

void writeCostingBase(const QString& file, const Costing& costing)
{
    createBase(file, "costing", [&](const db::Database& base) { addCosting(base, costing); });
}

void writeProductBase(const QString& file, const Catalogue& products)
{
    createBase(file, "products", [&](const db::Database& base) { addProducts(base, products); });
}

void writeDishBase(const QString& file, const std::vector<Collection>& collections, const Catalogue& products,
                   int textKey)
{
    createBase(file, "dishes", [&](const db::Database& base) {
        // The tables of earlier collections already exist when the next one looks for a free name,
        // so the numbers follow the order of the list.
        for (const Collection& collection : collections)
            addCollection(base, collection, products, textKey);
    });
}

void addCosting(const db::Database& costingBase, const Costing& costing)
{
    const TableWriter suppliers(costingBase, "dt101", {"l1", "l2"});
    const TableWriter units(costingBase, "dt105", {"Pref", "Koef"});
    const TableWriter points(costingBase, "dt103", {"l1", "l2"});
    // Prices and the markups of points share the table dt102. A price row leaves ID_Real unset and
    // a markup row leaves ID_Sel unset.
    const TableWriter prices(costingBase, "dt102", {"KodProd", "ID_Sel", "EdI", "Price", "Nac", "Date"});
    const TableWriter markups(costingBase, "dt102", {"KodProd", "ID_Real", "Nac", "Date"});
    costingBase.transaction([&] {
        for (const Supplier& row : costing.suppliers)
            suppliers.add({row.name, row.comment});
        for (const Unit& row : costing.units)
            units.add({row.caption, row.perGram});
        for (const PointOfSale& row : costing.points)
            points.add({row.name, numberText(row.markup)});
        for (const Price& row : costing.prices)
            prices.add({row.product, row.supplier, row.unit, row.price, row.markup, dateOrNull(row.date)});
        for (const PointMarkup& row : costing.markups)
            markups.add({row.product, row.point, row.markup, dateOrNull(row.date)});
    });
}

void addProducts(const db::Database& productBase, const Catalogue& products)
{
    const TableWriter writer(productBase, "dt010", productFields());
    productBase.transaction([&] {
        for (const auto& [code, product] : products)
            writer.add(productRow(product));
    });
}

QString addCollection(const db::Database& dishBase, const Collection& collection, const Catalogue& products,
                      int textKey)
{
    const TextKey key(textKey);
    const QString table = freeRecipeTable(dishBase);
    dishBase.transaction([&] {
        // This schema has a place for the table name and runs as a single statement, unlike those
        // that createBase splits.
        dishBase.execute(schema("collection").trimmed().arg(db::quoted(table)));
        TableWriter(dishBase, "Base_ID", {"BD_Name", "BD_Table"}).add({collection.name, table});
        const TableWriter writer(dishBase, table, recipeFields());
        int number = 0;
        for (const Recipe& dish : collection.dishes)
            for (const QStringList& row : recipeRows(dish, ++number, products))
                writer.add(encoded(row, key));
        // The indexes are added here too, since the collection may join a base that createBase did
        // not just make.
        db::addLookUpIndexes(dishBase);
    });
    return table;
}

} // namespace orimanta::data
