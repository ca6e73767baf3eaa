/*
 * Turns a composed menu into the flat list of nodes that the menu tree shows, their texts already
 * carrying prices, yields and quantities. The builder goes variant by variant and dish by dish,
 * adding a group when its first dish turns up, then the dish, then its product lines, so a parent
 * stands before its children. An Error is caught at the step that raised it, and the first one
 * travels with the outline while the rest goes on.
 */
#include "menu/core/menu_outline.h"

#include "menu/core/node_keys.h"
#include "recipes/dish_price.h"
#include "util/option_values.h"
#include "util/regional.h"
#include "util/yields.h"

#include <QHash>

namespace orimanta {

namespace {

class OutlineBuilder {
public:
    OutlineBuilder(const Context& context, const ComposedMenu& menu)
        : context_(context), menu_(menu), sumYields_(isOn(context.settings, option::bOutInMenu)),
          showTotals_(isOn(context.settings, option::bShowPriceMenu))
    {
    }

    MenuOutline build() &&
    {
        for (int variant = 1; variant <= menu_.variantCount(); ++variant)
            addVariant(variant);
        // A plain return would copy the member; the builder is a temporary and has no more use for
        // it.
        return std::move(outline_);
    }

private:
    using Price = std::optional<double>;

    static QString bracketed(Price price) { return " [" + (price ? fixedText(*price, 2) : "?") + "]"; }

    /// One damaged line must not hide the rest of the menu.
    template <class Step>
    void attempt(Step step)
    {
        // Only Error is caught, anything else leaves build(). Later errors are dropped, as the
        // outline holds just one.
        try {
            step();
        } catch (const Error& error) {
            if (!outline_.failure)
                outline_.failure = error;
        }
    }

    void addVariant(int variant)
    {
        // An index, not a reference: the nodes added below can make the vector reallocate before
        // the total is appended.
        const std::size_t root = outline_.nodes.size();
        outline_.nodes.push_back(
            {nodeKey::make(nodeKey::variant, {variant}), {}, menu_.variantName(variant)});
        // Group numbers start again at 1 in each variant, whose own number is part of the key.
        groupKeys_.clear();

        Price total = 0;
        for (const MenuLine& dish : menu_.dishes(variant)) {
            Price price;
            // Priced apart from addDish, so that a dish whose price fails is still listed, with
            // "?".
            attempt([&] { price = salePrice(context_, menu_.productLines(dish), dish.markup()); });
            attempt([&] { addDish(variant, dish, price); });
            // One unknown price makes the total unknown for good: 12, "?" and 30 give "?", not 42.
            total = total && price ? Price(*total + *price) : std::nullopt;
        }
        if (showTotals_)
            outline_.nodes[root].text += bracketed(total);
    }

    QString groupKey(int variant, const QString& name)
    {
        if (!groupKeys_.contains(name)) {
            const QString key =
                nodeKey::make(nodeKey::group, {variant, static_cast<int>(groupKeys_.size()) + 1});
            outline_.nodes.push_back({key, nodeKey::make(nodeKey::variant, {variant}), name});
            groupKeys_.insert(name, key);
        }
        return groupKeys_.value(name);
    }

    void addDish(int variant, const MenuLine& dish, Price price)
    {
        const ProductLines& lines = menu_.productLines(dish);
        const QString key = nodeKey::make(nodeKey::dish, {variant, dish.storeIndex()});
        const QString group = groupKey(variant, menu_.collectionOf(dish));
        const QString yield = sumYields_ ? fixedText(Base_Func_KV::Sum_Out(dish.out), 0) : dish.out;
        outline_.nodes.push_back({key, group, dish.FullName + bracketed(price) + " [" + yield + "]"});
        if (lines.empty())
            outline_.emptyDishes << dish.FullName;

        int position = 0;
        for (const MenuProdLine& line : lines)
            outline_.nodes.push_back(
                {nodeKey::make(nodeKey::product, {dish.storeIndex(), ++position}), key, productText(line)});
    }

    QString productText(const MenuProdLine& line)
    {
        QString cost = "?";
        QString quantity = fixedText(line.Brutto, 3);
        // The cost comes first: if it fails, the quantity stays a weight with three decimals; if
        // only the conversion fails, the cost is kept. The weight also stays when the conversion
        // gives no value.
        attempt([&] {
            cost = fixedText(lineCost(line, context_.pieces), 3);
            quantity =
                context_.pieces.Convert_To_Pieces(line.Brutto, line.productCode(), true).value_or(quantity);
        });
        return line.FullName + "   [" + cost + "]   [" + quantity + "]";
    }

    const Context& context_;
    const ComposedMenu& menu_;
    const bool sumYields_;
    const bool showTotals_;
    QHash<QString, QString> groupKeys_; ///< of the variant in hand, by group name
    MenuOutline outline_;
};

} // namespace

MenuOutline outlineOf(const Context& context, const ComposedMenu& menu)
{
    return OutlineBuilder(context, menu).build();
}

} // namespace orimanta
