#include "recipes/codec.h"

#include "util/keys.h"
#include "util/regional.h"

#include <QVarLengthArray>

#include <algorithm>

namespace orimanta {

namespace {

constexpr int maxKey = 999;
constexpr qsizetype groupSize = 4;

Error badKey(const QString& key)
{
    return {ErrorCode::invalidArgument,
            QString("Ключ базы блюд (настройка Bl\\TextKey) должен быть целым числом от 0 до %1, а не «%2».")
                .arg(maxKey)
                .arg(key)};
}

int storedKey(const Settings& settings)
{
    const QString text = settings.text(option::TextKey);
    bool isWhole = false;
    const int key = text.toInt(&isWhole);
    if (!isWhole)
        throw badKey(text);
    return key;
}

char decodeGroup(QStringView group, TextKey key)
{
    int number = 0;
    for (const QChar digit : group) {
        if (digit < u'0' || digit > u'9')
            throw Error(ErrorCode::typeMismatch, "В базе блюд вместо кода символа записано не число.");
        number = number * 10 + (digit.unicode() - u'0');
    }
    const int code = number - key.value();
    if (code < 0 || code > 255)
        throw Error(ErrorCode::invalidArgument, "В базе блюд записан недопустимый код символа.");
    return static_cast<char>(code);
}

QString decode(QStringView stored, TextKey key)
{
    QVarLengthArray<char> bytes;
    // A single last character is no group, so the plain "0" that stands for "none" decodes to "".
    for (qsizetype start = 0; start + 1 < stored.size(); start += groupSize)
        bytes.append(decodeGroup(stored.sliced(start, std::min(groupSize, stored.size() - start)), key));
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
