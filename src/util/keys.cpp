/*
 * Writes numbers into keys and reads them back. A key is a prefix of three letters and groups of
 * four digits: in bld00120034 the first index is 12 and the tail index 34. The prefix tells the
 * kind of key, and its case matters.
 */
#include "util/keys.h"

#include "error.h"
#include "util/regional.h"

#include <cstdint>
#include <limits>

namespace orimanta::Индексы {

namespace {

constexpr int prefixLength = 3;
constexpr int groupLength = 4;

// The limit is 32767. A group of four digits can't exceed it, but a key that is a bare number can.
int toIndex(QStringView digits)
{
    const int index = toWhole(digits);
    if (index > std::numeric_limits<std::int16_t>::max())
        throw Error(ErrorCode::overflow, "Слишком большой номер в ключе: " + digits.toString());
    return index;
}

} // namespace

// 42 becomes 0042, and 10000 is refused. So is -5, whose sign would end up among the digits.
QString Format_Index(int number)
{
    const QString digits = QString::number(number);
    if (number < 0 || digits.size() > groupLength)
        throw Error::withOwnBox(ErrorCode::overflow,
                                "Невозможно обработать данное число: " + digits + "\nДлина больше 4");
    return digits.rightJustified(groupLength, '0');
}

int Get_First_Index(const QString& key)
{
    return key.isEmpty() || key == "0" ? 0 : toIndex(key.mid(prefixLength, groupLength));
}

int Get_Tail_Index(const QString& key)
{
    if (key.isEmpty())
        return 0;
    // A bare number is a key without a prefix and is taken whole: 57 gives 57.
    if (parseNumber(key))
        return toIndex(key);
    const QString groups = key.mid(prefixLength);
    // All that follows the prefix must be a number, though only the last group is used.
    if (!parseNumber(groups))
        throw Error(ErrorCode::typeMismatch, "В ключе «" + key + "» нет номера");
    return toIndex(groups.right(groupLength));
}

bool Is_Pfx_Key(QStringView key)
{
    return key.startsWith(u"pfx");
}

bool Is_Bld_Key(QStringView key)
{
    return key.startsWith(u"bld");
}

bool Is_Lst_Key(QStringView key)
{
    return key.startsWith(u"lst");
}

bool Is_Pro_Key(QStringView key)
{
    return key.startsWith(u"pro");
}

} // namespace orimanta::Индексы
