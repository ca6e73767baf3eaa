#pragma once

#include "model/lines.h"

/// How the roll-up moves the numbers, member by member. A sum that overflows throws.
namespace orimanta::Блюдо_ХС {

/// A node with the names and quantities of its row and no composition yet.
HsNode Copy_Row_To_Node(const RecipeRow& row);

void Add_Prod_To_Node(const RecipeRow& product, HsNode& node);
/// Keeps of each value the percentage that the node's own row gives for it.
void Apply_Retention(HsNode& node, const RecipeRow& ownRow);
/// The child enters at its yield, as net weight. A yield that is not a single number throws.
void Add_Node_To_Parent(const HsNode& child, HsNode& parent);

} // namespace orimanta::Блюдо_ХС
