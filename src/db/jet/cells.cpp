/*
 * Decodes the columns and cells of a Jet file straight from the bytes of its pages. valueOf cuts
 * the cell out of the current page and reads it by column type; memos and binary objects go on
 * through longValue, which may follow addresses to other pages. Views into a page are made by
 * slice and fixed-size reads pass requireSize, so a wrong length or address ends in Damage instead
 * of a read past the bytes. fieldOf gives the matching field type for the same columns.
 */
#include "db/jet/cells.h"

#include <QtEndian>

#include <array>
#include <charconv>

namespace orimanta::db::jet {

namespace {

constexpr int guidSize = 16;
constexpr int numericSize = 17;
// Money is stored as a whole number of ten-thousandths: 12345 is 1.2345.
constexpr double moneyScale = 10'000;

/// Also frees it.
QString takeText(char* text)
{
    QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

QByteArrayView slice(const void* page, const MdbHandle& mdb, qsizetype start, qsizetype size)
{
    // Subtracting, where start + size could overflow. With pages of 4096 bytes, start 4090 allows
    // size 6 but not 7; start 5000 makes the bound negative, so even size 0 is refused.
    if (start < 0 || size < 0 || size > mdb.fmt->pg_size - start)
        throw Damage{};
    return {static_cast<const char*>(page) + start, size};
}

void requireSize(QByteArrayView bytes, qsizetype size)
{
    if (bytes.size() < size)
        throw Damage{};
}

template <typename Number>
Number littleEndian(QByteArrayView bytes, qsizetype offset = 0)
{
    requireSize(bytes, offset + qsizetype{sizeof(Number)});
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

/// A row of a long-value page, valid until the next call.
QByteArrayView fragmentAt(MdbHandle& mdb, qint32 pageAndRow)
{
    void* page = nullptr;
    int start = 0;
    size_t size = 0;
    if (mdb_find_pg_row(&mdb, pageAndRow, &page, &start, &size) != 0 ||
        mdb_get_byte(page, 0) != MDB_PAGE_DATA)
        throw Damage{};
    return slice(page, mdb, start, static_cast<qsizetype>(size));
}

/// A memo or a binary object lies in its cell, in one fragment, or in a chain of fragments that each
/// begin with the address of the next.
QByteArray longValue(MdbHandle& mdb, QByteArrayView cell)
{
    constexpr quint32 inCell = 0x8000'0000;
    constexpr quint32 inOneFragment = 0x4000'0000;
    constexpr qsizetype addressSize = 4;
    requireSize(cell, MDB_MEMO_OVERHEAD);
    const auto header = littleEndian<quint32>(cell);
    // The two top bits of the header are flags and the rest is the length: 0x40000012 means 18
    // bytes in one fragment.
    const qsizetype size = header & ~(inCell | inOneFragment);
    auto address = littleEndian<qint32>(cell, sizeof header);

    if (header & inCell)
        return cell.sliced(MDB_MEMO_OVERHEAD).toByteArray();
    if (header & inOneFragment)
        return fragmentAt(mdb, address).toByteArray();
    QByteArray bytes;
    while (bytes.size() < size) {
        const QByteArrayView fragment = fragmentAt(mdb, address);
        // Asks for at least one byte beyond the address. Each round then adds to the result, so
        // even a chain that leads back to itself ends once the size is reached.
        requireSize(fragment, addressSize + 1);
        address = littleEndian<qint32>(fragment);
        bytes += fragment.sliced(addressSize);
    }
    // The last fragment may bring more than is left: a size of 10 from two fragments with 6 bytes
    // each collects 12 and keeps 10.
    return bytes.left(size);
}

QString textOf(MdbHandle& mdb, QByteArrayView bytes)
{
    // One byte of a code page can become three bytes of UTF-8; the extra byte leaves room for a
    // closing zero.
    constexpr int mostBytesPerLetter = 3;
    QByteArray utf8(bytes.size() * mostBytesPerLetter + 1, Qt::Uninitialized);
    const int size =
        bytes.isEmpty() ? 0 : mdb_unicode2ascii(&mdb, bytes.data(), bytes.size(), utf8.data(), utf8.size());
    return QString::fromUtf8(utf8.constData(), size);
}

/// By way of its shortest decimal form, so that 0.1 stays 0.1.
double widened(float number)
{
    // A plain cast would turn the float 0.1 into 0.10000000149011612. The shortest text that
    // identifies the float is "0.1", and that is read back as a double.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    double result = 0;
    std::from_chars(digits.data(), end, result);
    return result;
}

} // namespace

Field fieldOf(const MdbHandle& mdb, const MdbColumn& column)
{
    switch (column.col_type) {
    case MDB_BOOL:
        return {column.name, FieldType::boolean};
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return {column.name, FieldType::integer};
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return {column.name, FieldType::real};
    case MDB_DATETIME:
        return {column.name, FieldType::date};
    case MDB_TEXT:
        // Jet 3 stores a letter in one byte, later formats in two: there a column of 510 bytes
        // holds 255 letters.
        return {column.name, FieldType::text, IS_JET3((&mdb)) ? column.col_size : column.col_size / 2};
    default:
        return {column.name, FieldType::text};
    }
}

Value valueOf(MdbHandle& mdb, const MdbColumn& column, const MdbField& cell)
{
    // Must come before the null test, which would turn one of the two truth values into a null.
    if (column.col_type == MDB_BOOL)
        return !cell.is_null; // a truth value is just its bit of the null mask
    if (cell.is_null)
        return {};

    const QByteArrayView bytes = slice(mdb.pg_buf, mdb, cell.start, cell.siz);
    switch (column.col_type) {
    case MDB_BYTE:
        return littleEndian<quint8>(bytes);
    case MDB_INT:
        return littleEndian<qint16>(bytes);
    case MDB_LONGINT:
        return littleEndian<qint32>(bytes);
    case MDB_MONEY:
        return static_cast<double>(littleEndian<qint64>(bytes)) / moneyScale;
    case MDB_FLOAT:
        return widened(littleEndian<float>(bytes));
    case MDB_DOUBLE:
        return littleEndian<double>(bytes);
    case MDB_NUMERIC:
        // The libmdb call gets an offset into the page, not the checked view, so the full length
        // has to be confirmed first. The same goes for MDB_REPID below.
        requireSize(bytes, numericSize);
        return takeText(mdb_numeric_to_string(&mdb, cell.start, column.col_scale, column.col_prec))
            .toDouble();
    case MDB_DATETIME:
        return *Value(littleEndian<double>(bytes)).date();
    case MDB_TEXT:
        return textOf(mdb, bytes);
    case MDB_MEMO:
        return textOf(mdb, longValue(mdb, bytes));
    case MDB_REPID:
        requireSize(bytes, guidSize);
        return takeText(mdb_uuid_to_string_fmt(mdb.pg_buf, cell.start, MDB_NOBRACES_4_2_2_2_6));
    case MDB_OLE:
        return QString(longValue(mdb, bytes).toHex().toUpper());
    default:
        return QString(bytes.toByteArray().toHex().toUpper());
    }
}

} // namespace orimanta::db::jet
