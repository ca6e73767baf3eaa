#pragma once

#include "model/col_bludo.h"
#include "model/lines.h"

#include <QStringList>

namespace orimanta {

/// The dishes of one menu variant.
using colRation = colBludo<MenuLine>;
using ProductLines = colBludo<MenuProdLine>;

/// The menu in memory: named variants of dishes, and the recipe store with the product lines of each
/// dish. Dishes come and go only through this class, so the two always agree. Variants and store
/// indexes count from 1; one that does not exist throws.
class ComposedMenu {
public:
    explicit ComposedMenu(const QStringList& variantNames = {});

    const QStringList& variantNames() const { return MenuNames; }
    int variantCount() const { return static_cast<int>(Rations.size()); }
    const QString& variantName(int variant) const;

    const colRation& dishes(int variant) const;
    MenuLine& dish(int variant, int position);
    bool hasDishes() const;

    struct Place {
        int variant;
        int position;
    };
    /// Where the dish with this store index stands.
    Place placeOf(int storeIndex) const;
    MenuLine& dishAt(int storeIndex);
    const MenuLine& dishAt(int storeIndex) const;

    /// The store is never smaller than one element, which is empty in a menu without dishes.
    int storeSize() const { return static_cast<int>(BludoProds.size()); }
    ProductLines& productLines(int storeIndex);
    const ProductLines& productLines(int storeIndex) const;
    const ProductLines& productLines(const MenuLine& dish) const { return productLines(dish.storeIndex()); }

    /// The name under which the tree and the blank group the dish; empty for one without lines.
    QString collectionOf(const MenuLine& dish) const;

    /// Appends the dish to the variant and gives it the last store index.
    MenuLine& addDish(int variant, MenuLine dish, ProductLines lines);
    /// The later store indexes close the gap.
    void removeDish(int storeIndex);
    void swapDishes(int variant, int position, int otherPosition);

private:
    QStringList MenuNames;
    std::vector<colRation> Rations;
    std::vector<ProductLines> BludoProds;
};

} // namespace orimanta
