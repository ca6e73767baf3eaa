#pragma once

#include "composition/roll_up.h"
#include "model/context.h"

namespace orimanta::Команды_для_БД_блюд {

/// Every row of a recipe of the current dish base, in table order, with the products scaled to the
/// yield. An empty yield asks for the recipe's own and receives it. A name without rows is reported and
/// gives none; a row that cannot be read throws.
RecipeRows Base_Bl_Read3(const Context& context, const QString& name, const QString& table, QString& yield);

} // namespace orimanta::Команды_для_БД_блюд
