/*
 * Does the arithmetic that moves composition values from products and finished nodes into the node
 * above. A node starts as a copy of its row's names and quantities, collects amounts, and is then
 * cut down by the percentages in its own row. Retention must come after the last addition, because
 * it replaces the collected amounts in place. One table of member pointers drives both adding and
 * retaining, so a value listed in compositionValues takes part in both.
 */
#include "composition/field_rules.h"

#include "error.h"
#include "util/regional.h"
#include "util/yields.h"

#include <array>
#include <cmath>

namespace orimanta::Блюдо_ХС {

namespace {

using Base_Func_KV::Sum_Out;
using Member = double clsProds::*;
using R = clsProds;

// clang-format off
constexpr auto compositionValues = std::to_array<Member>({
    // Main
    &R::Bel, &R::BelG, &R::BelR, &R::Gir, &R::GirG, &R::GirR, &R::cGir, &R::CUg, &R::MD, &R::Kr, &R::Kl,
    &R::PH, &R::РПВ, &R::НПВ, &R::Org, &R::Zola, &R::Voda, &R::En, &R::AO, &R::NGK, &R::MGK, &R::PNGK,
    // Purine bases
    &R::Аденин, &R::Гуанин,
    // Vitamins
    &R::a, &R::b, &R::RE, &R::TE, &R::NE, &R::PP, &R::B1, &R::B2, &R::c,
    // Minerals
    &R::Na, &R::K, &R::Ca, &R::Mg, &R::P, &R::Fe,
    // Amino acids
    &R::валин, &R::изолейцин, &R::лейцин, &R::лизин, &R::метионин, &R::треонин, &R::триптофан,
    &R::фенилаланин, &R::аланин, &R::аргинин, &R::аспарагиновая, &R::гистидин, &R::глицин,
    &R::глутаминовая, &R::оксипролин, &R::пролин, &R::серин, &R::тирозин, &R::цистин,
    // Fatty acids
    &R::масляная, &R::капроновая, &R::каприловая, &R::каприновая, &R::лауриновая, &R::миристиновая,
    &R::пентадекановая, &R::пальмитиновая, &R::маргариновая, &R::стеариновая, &R::арахиновая,
    &R::бегеновая, &R::лигноцериновая, &R::миристолеиновая, &R::пальмитолеиновая, &R::олеиновая,
    &R::гадолеиновая, &R::эруковая, &R::линолевая, &R::линоленовая, &R::арахидоновая,
});
// clang-format on
static_assert(compositionValues.size() == 79);

/// Added up like the rest, but each with a retention rule of its own.
constexpr auto membersApart = std::to_array<Member>({&R::SV, &R::AM, &R::UG_SV, &R::Gir_SV});

double finite(double value)
{
    // Also catches NaN, which would otherwise spread through all later sums.
    if (!std::isfinite(value))
        throw Error(ErrorCode::overflow, "Переполнение при расчёте химического состава.");
    return value;
}

double retained(double amount, double percent)
{
    return finite(amount / 100 * percent);
}

void addComposition(const clsProds& part, HsNode& node)
{
    // Values are written one at a time, so an overflow part of the way leaves the node half summed
    // and unfit for further use.
    for (const Member value : compositionValues)
        node.*value = finite(node.*value + part.*value);
    for (const Member value : membersApart)
        node.*value = finite(node.*value + part.*value);
}

/// A numbered recipe that keeps all its dry matter states it as a percentage of its yield.
double retainedDryMatter(const HsNode& node, const RecipeRow& ownRow)
{
    if (node.NameND.isEmpty() || ownRow.SV != 100)
        return retained(node.SV, ownRow.SV);
    // The yield and the percentage come from the row, because products have already been added to
    // the node's own out and Brutto. A yield of 200 and a Brutto of 25 give 50, whatever nonzero
    // sum the products made.
    return node.SV == 0 ? 0 : finite(Sum_Out(ownRow.out) * ownRow.Brutto / 100);
}

} // namespace

HsNode Copy_Row_To_Node(const RecipeRow& row)
{
    HsNode node;
    for (const auto text : {&R::Kod, &R::ID_Prod, &R::FullName, &R::ShortName, &R::out, &R::ID, &R::ID_Price,
                            &R::NameND, &R::ND, &R::Num_Norm, &R::Oform})
        node.*text = row.*text;
    node.Brutto = row.Brutto;
    node.Netto = row.Netto;
    node.Expand = row.Expand;
    node.ID_MB = row.ID_MB;
    return node;
}

void Add_Prod_To_Node(const RecipeRow& product, HsNode& node)
{
    addComposition(product, node);
    node.Brutto = finite(node.Brutto + product.Brutto);
    node.Netto = finite(node.Netto + product.Netto);
    // A product without a yield leaves the node's text untouched; otherwise the text is rewritten
    // as one number.
    if (!product.out.isEmpty())
        node.out = numberText(finite(Sum_Out(product.out) + Sum_Out(node.out)));
}

void Apply_Retention(HsNode& node, const RecipeRow& ownRow)
{
    for (const Member value : compositionValues)
        node.*value = retained(node.*value, ownRow.*value);
    node.AM = retained(node.AM, ownRow.AM);
    node.SV = retainedDryMatter(node, ownRow);
}

void Add_Node_To_Parent(const HsNode& child, HsNode& parent)
{
    // A child without a yield adds no net weight, but its composition still counts.
    if (!child.out.isEmpty())
        parent.Netto = finite(parent.Netto + toNumber(child.out));
    addComposition(child, parent);
}

} // namespace orimanta::Блюдо_ХС
