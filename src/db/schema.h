#pragma once

#include "db/connections.h"
#include "db/field.h"

// What the program adds to a costing base. A base that has it all is only read.

namespace orimanta::db {

inline constexpr const char* registerTable = "Реестр_Калькуляций";
inline constexpr const char* marginTable = "Margin";

void Create_New_Fields(const Database& base, const QString& table, const Field& field, bool allowZeroLength);
/// Creates the costing-card register.
void Create_Table_Reg(const Database& base);
/// Creates the table of dish margins unless the base has it. Throws.
void Create_Margin_Table(const Database& base);

/// The missing fields of the saved menus, the register and the margins: all of them or, when it
/// throws, none.
void upgradeCostingBase(const Database& base, const QString& menuTable);

} // namespace orimanta::db

namespace orimanta::Base_Func_KV {

/// For the start-up: adds the missing fields of the saved menus and the register, all or none. A
/// failure is shown to the user and not thrown, since the program can work without them.
void Upgrade_Menu_Table(const db::Connections& connections, const DataConfig& config, Prompts& prompts);

} // namespace orimanta::Base_Func_KV
