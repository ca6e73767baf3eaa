#pragma once

#include "model/col_bludo.h"
#include "model/lines.h"
#include "util/prompts.h"

namespace orimanta {

/// All rows of one recipe. Products hold amounts; the dish and its semi-finished products hold the
/// percentages of each value that survive cooking.
using RecipeRows = colBludo<RecipeRow>;

namespace Блюдо_ХС {

/// The dish with the composition of all that goes into it. Every semi-finished product, and the dish
/// itself, receives its retention once, whatever the order of the rows.
///
/// A row whose parent is missing is reported and left out. Throws for a recipe without a header row,
/// for links that go round in a circle and for values that cannot be added up.
HsNode Summ_Rec_New(const RecipeRows& HS_Bludo, Prompts& prompts);

} // namespace Блюдо_ХС

} // namespace orimanta
