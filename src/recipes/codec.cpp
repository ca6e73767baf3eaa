/*
 * Converts text to the digit strings of the dish bases and back. Both directions go through
 * Windows-1251 and shift each byte by the same key, so a value can be read only with the key that
 * wrote it. With key 5, the letter A, code 65, is stored as 0070. TextKey checks its range when it
 * is made, so the conversions do not check it again.
 */
#include "recipes/codec.h"

#include "util/keys.h"
#include "util/regional.h"

#include <QVarLengthArray>

#include <algorithm>

namespace orimanta {

namespace {

// The largest sum, 255 + 999 = 1254, still fits a group of four digits.
constexpr int maxKey = 999;
constexpr qsizetype groupSize = 4;

Error badKey(const QString& key)
{
    return {ErrorCode::invalidArgument,
            QString("Ключ базы блюд (настройка Bl\\TextKey) должен быть целым числом от 0 до %1, а не «%2».")
                .arg(maxKey)
                .arg(key)};
}

// Checks only that the text is a whole number. The constructor that receives the result checks the
// range.
int storedKey(const Settings& settings)
{
    const QString text = settings.text(option::TextKey);
    bool isWhole = false;
    const int key = text.toInt(&isWhole);
    if (!isWhole)
        throw badKey(text);
    return key;
}

QString decode(QStringView stored, TextKey key)
{
    // A single last character is no group, so the plain "0" that stands for "none" decodes to "".
    const qsizetype groups = (stored.size() + groupSize - 2) / groupSize;
    // Sizes of 0 and 1 give no group, 8 gives two, and 6 also gives two, the last with only two
    // digits.
    QVarLengthArray<char, 1024> bytes(std::max<qsizetype>(groups, 0));
    // A recipe row holds thousands of digits, so they are read without a view of each group.
    const char16_t* const digits = stored.utf16();
    for (qsizetype group = 0; group < std::ssize(bytes); ++group) {
        const qsizetype start = group * groupSize;
        const qsizetype end = std::min(start + groupSize, stored.size());
        int number = 0;
        for (qsizetype at = start; at < end; ++at) {
            const char16_t digit = digits[at];
            if (digit < u'0' || digit > u'9')
                throw Error(ErrorCode::typeMismatch, "В базе блюд вместо кода символа записано не число.");
            number = number * 10 + (digit - u'0');
        }
        // A key that does not belong to the base often shows here, as a code outside one byte.
        const int code = number - key.value();
        if (code < 0 || code > 255)
            throw Error(ErrorCode::invalidArgument, "В базе блюд записан недопустимый код символа.");
        bytes[group] = static_cast<char>(code);
    }
    return fromWindows1251(bytes);
}

} // namespace

TextKey::TextKey(int value) : value_(value)
{
    if (value < 0 || value > maxKey)
        throw badKey(QString::number(value));
}

TextKey::TextKey(const Settings& settings) : TextKey(storedKey(settings)) {}

QString Секретность::Encode_Str(QStringView text, TextKey key)
{
    QString stored;
    stored.reserve(text.size() * groupSize);
    for (const char byte : toWindows1251(text))
        stored += Индексы::Format_Index(static_cast<unsigned char>(byte) + key.value());
    return stored;
}

QString Секретность::Set_Str(QStringView stored, TextKey key, Prompts& prompts)
{
    try {
        return decode(stored, key);
    } catch (const Error& error) {
        if (!prompts.question(QString("Внутренняя ошибка\nПродолжить?\nSet_Str\n%1").arg(error.number()),
                              Icon::critical))
            throw ProgramExit{};
        return {};
    }
}

} // namespace orimanta
