#pragma once

#include <QString>

namespace orimanta::Индексы {

// Keys of tree nodes and recipe rows: a three-letter prefix and groups of four digits.

/// Throws for a number that four digits don't hold, since the key would lead to another node. The
/// error has a box of its own.
QString Format_Index(int number);

int Get_First_Index(const QString& key);
int Get_Tail_Index(const QString& key);

bool Is_Pfx_Key(QStringView key);
bool Is_Bld_Key(QStringView key);
bool Is_Lst_Key(QStringView key);
bool Is_Pro_Key(QStringView key);

} // namespace orimanta::Индексы
