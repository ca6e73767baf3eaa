/*
 * Reads an Access file through libmdb and shows the visitor one Table at a time, with rows that
 * are fetched only when its readRows is called. The helpers throw Damage for whatever is missing
 * or inconsistent, and readTables turns that into an error that names the file. The password check
 * and a full read of the catalogue come before the first visit, so a file refused by either has
 * shown the visitor nothing.
 */
#include "db/jet/reader.h"

#include "db/jet/cells.h"

#include <QFileInfo>

#include <cmath>
#include <memory>
#include <span>

namespace orimanta::db::jet {

namespace {

using Handle = std::unique_ptr<MdbHandle, decltype(&mdb_close)>;
using Definition = std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)>;

// GLib keeps untyped pointers, so Item must be the type that libmdb put into this array. The span
// owns nothing and is valid only as long as the array.
template <typename Item>
std::span<Item*> itemsOf(const GPtrArray* array)
{
    if (!array)
        throw Damage{};
    return {reinterpret_cast<Item**>(array->pdata), array->len};
}

/// libmdb reads on regardless of a password, so it is looked for here, in the header page that
/// opening has left decoded. Jet 4 masks the password with the day of the file's creation.
bool hasPassword(MdbHandle& mdb)
{
    constexpr int passwordOffset = 0x42;
    constexpr int createdOffset = 0x72;
    const double created = IS_JET3((&mdb)) ? 0 : mdb_get_double(mdb.pg_buf, createdOffset);
    // Written as a negation so that NaN fails too. The bound also keeps the cast to long below
    // within range.
    if (!(std::abs(created) < 1e9))
        throw Damage{};
    // Without a password these bytes hold the bare mask: 0 in Jet 3, the whole part of the
    // creation date in Jet 4. A date of 45000.7 is thus compared as 45000.
    return mdb_get_int32(mdb.pg_buf, passwordOffset) != static_cast<long>(created);
}

Definition definitionOf(MdbTableDef* found)
{
    // Takes ownership before the checks, so that a throw still frees the definition.
    Definition table(found, mdb_free_tabledef);
    if (!table || itemsOf<MdbColumn>(mdb_read_columns(table.get())).empty())
        throw Damage{};
    return table;
}

/// libmdb passes over pages and rows that it cannot read, so the rows are counted.
void readRows(MdbTableDef& table, const std::function<void(const Values&)>& take)
{
    constexpr int rowOffsetMask = 0x1fff;
    MdbHandle& mdb = *table.entry->mdb;
    const std::span<MdbColumn*> columns = itemsOf<MdbColumn>(table.columns);
    std::vector<MdbField> cells(columns.size());
    Values row(columns.size());
    unsigned count = 0;
    // Fetching has already moved cur_row past the row, hence the minus 1 below. The same row
    // object is refilled on each turn, so the receiver must copy what it wants to keep.
    for (mdb_rewind_table(&table); mdb_fetch_row(&table); ++count) {
        int start = 0;
        size_t size = 0;
        if (mdb_find_row(&mdb, static_cast<int>(table.cur_row) - 1, &start, &size) != 0 ||
            mdb_crack_row(&table, start & rowOffsetMask, size, cells.data()) < 0)
            throw Damage{};
        for (std::size_t i = 0; i < columns.size(); ++i)
            row[i] = valueOf(mdb, *columns[i], cells[i]);
        take(row);
    }
    // Only a shortage counts as damage; rows beyond the promised number have been passed on.
    if (count < table.num_rows)
        throw Damage{};
}

/// It follows the row count on the first page of the table's definition.
int lastCounterOf(const MdbCatalogEntry& entry)
{
    if (mdb_read_alt_pg(entry.mdb, entry.table_pg) == 0)
        throw Damage{};
    return static_cast<int>(mdb_get_int32(entry.mdb->alt_pg_buf, entry.mdb->fmt->tab_num_rows_offset + 4));
}

void visitTable(MdbCatalogEntry& entry, const std::function<void(const Table&)>& visit)
{
    const Definition definition = definitionOf(mdb_read_table(&entry));
    // readRows refers to the local definition, which is freed when this function returns, so it
    // may be called only during the visit.
    Table table{.name = entry.object_name,
                .lastCounter = lastCounterOf(entry),
                .readRows = [&](const auto& take) { readRows(*definition, take); }};
    for (const MdbColumn* column : itemsOf<MdbColumn>(definition->columns)) {
        table.columns.push_back({.field = fieldOf(*entry.mdb, *column),
                                 .isCounter = column->is_long_auto && column->col_type == MDB_LONGINT,
                                 .defaultValue = mdb_col_get_prop(column, "DefaultValue")});
    }
    visit(table);
}

/// Otherwise a cut file could lose whole tables, or their defaults, unnoticed.
void requireWholeCatalogue(MdbHandle& mdb)
{
    char name[] = "MSysObjects";
    // The rows themselves are not needed: reading them all makes readRows compare their number
    // with the promised one.
    readRows(*definitionOf(mdb_read_table_by_name(&mdb, name, MDB_TABLE)), [](const Values&) {});
}

} // namespace

void readTables(const QString& file, const std::function<void(const Table&)>& visit)
{
    try {
        const Handle mdb(mdb_open(QFile::encodeName(file), MDB_NOFLAGS), mdb_close);
        // A whole file consists of full pages. With pages of 4096 bytes, a file of 10000 bytes
        // leaves a remainder of 1808 and is refused.
        if (!mdb || QFileInfo(file).size() % mdb->fmt->pg_size != 0)
            throw Damage{};
        // Must come before any other page is read, since that would overwrite the header page in
        // the buffer.
        if (hasPassword(*mdb))
            throw Error(ErrorCode::wrongPassword, "База данных защищена паролем: " + file);
        requireWholeCatalogue(*mdb);
        // The look-up by name in requireWholeCatalogue has filled this array, so the loop cannot
        // come before it.
        for (MdbCatalogEntry* entry : itemsOf<MdbCatalogEntry>(mdb->catalog)) {
            if (mdb_is_user_table(entry))
                visitTable(*entry, visit);
        }
    } catch (const Damage&) {
        throw damagedFile(file);
    }
}

Error damagedFile(const QString& file)
{
    return {ErrorCode::cannotOpenBase, "Файл базы Access повреждён, обрезан или зашифрован: " + file};
}

} // namespace orimanta::db::jet
