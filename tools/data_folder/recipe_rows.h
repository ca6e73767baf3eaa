#pragma once

#include "data_folder/rows.h"

#include <QStringList>

namespace orimanta::data {

/// The fields of a recipe table that recipeRows fills.
QStringList recipeFields();

/// The rows of a dish as plain texts; an empty one stands for no value.
std::vector<QStringList> recipeRows(const Recipe& dish, int number, const Catalogue& products);

} // namespace orimanta::data
