/*
 * Builds the text keys of tree nodes and reads the kind and the first number back from them.
 */
#include "menu/core/node_keys.h"

#include "util/keys.h"
#include "util/regional.h"

namespace orimanta::nodeKey {

QString make(const char* prefix, std::initializer_list<int> numbers)
{
    QString key = prefix;
    for (const int number : numbers)
        key += Индексы::Format_Index(number);
    return key;
}

bool isMMenu(const QString& key)
{
    return key.startsWith(variant);
}

bool isSMenu(const QString& key)
{
    return key.startsWith(group);
}

bool isBB(const QString& key)
{
    return key.startsWith(collection);
}

bool isBl(const QString& key)
{
    return key.startsWith(dish);
}

bool isPro(const QString& key)
{
    return key.startsWith(product);
}

int FIndex(const QString& key)
{
    // The prefixes have three letters, so the first number fills positions 3 to 6: "blu00020007"
    // gives 2.
    return toWhole(key.mid(3, 4));
}

} // namespace orimanta::nodeKey
