/*
 * Keeps the dishes of each variant apart from their product lines, which lie in a single store
 * shared by all variants. A dish finds its lines by its store index, counted from 1, so adding and
 * removing dishes must keep these indexes equal to the places in the store. Positions pass through
 * the same range check on the way in, which throws instead of reading past the end.
 */
#include "model/composed_menu.h"

#include <algorithm>

namespace orimanta {

namespace {

template <typename Store>
auto& element(Store& store, int position)
{
    return store[indexOfPosition(position, store.size())];
}

} // namespace

// The store begins with the single empty element that a menu without dishes has to hold.
ComposedMenu::ComposedMenu(const QStringList& variantNames)
    : MenuNames(variantNames), Rations(variantNames.size()), BludoProds(1)
{
}

const QString& ComposedMenu::variantName(int variant) const
{
    return element(MenuNames, variant);
}

const colRation& ComposedMenu::dishes(int variant) const
{
    return element(Rations, variant);
}

MenuLine& ComposedMenu::dish(int variant, int position)
{
    return element(Rations, variant).Item(position);
}

bool ComposedMenu::hasDishes() const
{
    return !std::ranges::all_of(Rations, &colRation::empty);
}

// Searches variant by variant; the position returned counts from 1. A dish found first in variant
// 2 gives {2, 1}.
ComposedMenu::Place ComposedMenu::placeOf(int storeIndex) const
{
    for (int variant = 1; variant <= variantCount(); ++variant) {
        const colRation& ration = dishes(variant);
        const auto found = std::ranges::find(ration, storeIndex, &MenuLine::storeIndex);
        if (found != ration.end())
            return {variant, static_cast<int>(found - ration.begin()) + 1};
    }
    throw Error(ErrorCode::outOfRange, "Блюдо не найдено в меню");
}

MenuLine& ComposedMenu::dishAt(int storeIndex)
{
    const auto [variant, position] = placeOf(storeIndex);
    return dish(variant, position);
}

const MenuLine& ComposedMenu::dishAt(int storeIndex) const
{
    const auto [variant, position] = placeOf(storeIndex);
    return dishes(variant).Item(position);
}

ProductLines& ComposedMenu::productLines(int storeIndex)
{
    return element(BludoProds, storeIndex);
}

const ProductLines& ComposedMenu::productLines(int storeIndex) const
{
    return element(BludoProds, storeIndex);
}

// The collection's name is kept on the product lines, and the first line answers for the whole
// dish.
QString ComposedMenu::collectionOf(const MenuLine& dish) const
{
    const ProductLines& lines = productLines(dish);
    return lines.empty() ? QString() : lines.Item(1).collection();
}

MenuLine& ComposedMenu::addDish(int variant, MenuLine dish, ProductLines lines)
{
    // Looked up before the store is touched, so a wrong variant number throws with nothing
    // changed.
    colRation& ration = element(Rations, variant);
    // Without dishes the store holds just its empty element, which has to go, or the first dish
    // would get index 2.
    if (!hasDishes())
        BludoProds.clear();
    BludoProds.push_back(std::move(lines));
    dish.setStoreIndex(storeSize());
    return ration.Add(std::move(dish));
}

void ComposedMenu::removeDish(int storeIndex)
{
    const auto [variant, position] = placeOf(storeIndex);
    element(Rations, variant).Remove(position);

    BludoProds.erase(BludoProds.begin() + storeIndex - 1);
    if (BludoProds.empty())
        BludoProds.emplace_back();
    // The store is shared, so dishes of every variant may need a new index. After removing 2 from
    // 1, 2, 3, 4, the old 3 becomes 2 and the old 4 becomes 3.
    for (colRation& ration : Rations) {
        for (MenuLine& later : ration) {
            if (later.storeIndex() > storeIndex)
                later.setStoreIndex(later.storeIndex() - 1);
        }
    }
}

// Each line takes its store index along, so the product lines stay where they are.
void ComposedMenu::swapDishes(int variant, int position, int otherPosition)
{
    std::swap(dish(variant, position), dish(variant, otherPosition));
}

} // namespace orimanta
