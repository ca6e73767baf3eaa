#pragma once

#include <QString>

#include <initializer_list>

/// The keys of the composer's trees: a prefix for the kind of node, then numbers of four digits.
namespace orimanta::nodeKey {

inline constexpr const char* variant = "mmn";    ///< variant
inline constexpr const char* group = "smn";      ///< variant, group
inline constexpr const char* mainBase = "mbl";   ///< 1
inline constexpr const char* collection = "bbl"; ///< 1, collection
inline constexpr const char* dish = "blu";       ///< variant, store index; or collection, dish
inline constexpr const char* product = "pro";    ///< store index, line; or collection, dish, row

/// Throws for a number that four digits don't hold.
QString make(const char* prefix, std::initializer_list<int> numbers);

bool isMMenu(const QString& key);
bool isSMenu(const QString& key);
bool isBB(const QString& key);
bool isBl(const QString& key);
bool isPro(const QString& key);

/// The first number of a key. Throws when it has none.
int FIndex(const QString& key);

} // namespace orimanta::nodeKey
