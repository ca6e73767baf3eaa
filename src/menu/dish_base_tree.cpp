/*
 * Shows dish bases as a tree of base, collection, dish and product, and keeps the open connection
 * in step with the node in use. Listing adds the roots and their collections, and open later fills
 * a collection or a dish. One connection slot serves all the bases, so useBase must run before
 * anything is read. Keys are built from positions plus the base's name, while the node texts and
 * the stored dish name lead back to the records.
 */
#include "menu/dish_base_tree.h"

#include "menu/core/node_keys.h"
#include "util/option_values.h"

namespace orimanta {

namespace {

/// A dish's own name, which its text cannot give back when the name holds a bracket.
constexpr int dishNameRole = Qt::UserRole + 10;

/// The root of an additional base is keyed by its file name, which may begin like any prefix.
QString kindKey(const TreeNode* node)
{
    return node && node->parent() ? KeyedTree::keyOf(node) : QString();
}

/// The file name of the node's additional base; "" in the main base.
QString baseOf(const TreeNode* node)
{
    // Climbs to the root, whose key tells the base: the fixed main key gives "", and the key of
    // another root is itself the file name.
    if (node->parent())
        return baseOf(node->parent());
    const QString key = KeyedTree::keyOf(node);
    return key == nodeKey::make(nodeKey::mainBase, {1}) ? QString() : key;
}

// Positions start again at 1 in each base, so this ending keeps the keys of two bases apart.
QString keySuffix(const QString& additionalBase)
{
    return additionalBase.isEmpty() ? QString() : "_" + additionalBase;
}

// Counts from 1, as the node keys do. The node must have a parent. The cast is there because
// indexOfChild takes a non-const pointer, and nothing is changed through it.
int positionOf(const TreeNode* node)
{
    return node->parent()->indexOfChild(const_cast<TreeNode*>(node)) + 1;
}

} // namespace

DishBaseTree::DishBaseTree(const Context& context, QWidget* parent) : KeyedTree(parent), context_(context) {}

void DishBaseTree::Prepare_Tree_Bl()
{
    showsEveryBase_ = isOn(context_.settings, option::bShowDopBB);
    // A tree of all bases has the main one as its first choice, so the program's current dish base
    // is set back to it before listing.
    if (showsEveryBase_)
        context_.config.sNameBlBase = context_.bases.storedName(BaseKind::dishes, {});
    listBases();
}

void DishBaseTree::followBaseSwitch()
{
    // Preparing the tree again would take the user's choice away from the rest of the program.
    if (!showsEveryBase_)
        listBases();
}

void DishBaseTree::listBases()
{
    clearNodes();
    // Remembered so that the main root keeps leading to the file it was listed from, even if the
    // configured name changes later.
    mainBase_ = context_.config.sNameBlBase;
    const QStringList bases = showsEveryBase_ ? context_.bases.allBases(BaseKind::dishes) : QStringList{""};
    for (const QString& base : bases) {
        // The try block is inside the loop, so a base that fails does not stop the ones after it.
        try {
            addBase(base);
        } catch (const Error& error) {
            reportError(context_.prompts, error,
                        "Не удалось открыть базу блюд: " + (base.isEmpty() ? mainBase_ : base), "frmMenu",
                        "Prepare_Tree_Bl");
        }
    }

    // Listing leaves the connection on the last base it tried, so the main base is opened again
    // before its root is selected. If the main base failed, there is no such root and nothing is
    // selected.
    if (TreeNode* root = node(nodeKey::make(nodeKey::mainBase, {1}))) {
        useBase({});
        select(root);
        root->setExpanded(true);
    }
}

void DishBaseTree::open(TreeNode* node)
{
    if (!node->parent())
        return;
    // Comes before the test for children: going back to a node that is already filled must still
    // switch the connection to its base.
    useBase(baseOf(node));
    if (node->childCount() > 0)
        return;
    markRead(node);
    if (nodeKey::isBB(keyOf(node)))
        addDishes(node);
    else if (nodeKey::isBl(keyOf(node)))
        Show_Spis_Prod(node);
}

std::optional<Collection> DishBaseTree::collectionOf(const TreeNode* node) const
{
    // The position tells two collections of one name apart.
    const std::vector<Collection> collections = listCollections(context_);
    // positionOf counts from 1 and the vector from 0. Of two collections with one name at places 2
    // and 5, the node at place 5 takes index 4. If the name there no longer matches, the search by
    // name takes over.
    const std::size_t index = positionOf(node) - 1;
    if (index < collections.size() && collections[index].name == node->text(0))
        return collections[index];
    return findCollection(context_, node->text(0));
}

TreeNode* DishBaseTree::dishNodeOf(TreeNode* node)
{
    if (nodeKey::isPro(kindKey(node)))
        return node->parent();
    return nodeKey::isBl(kindKey(node)) ? node : nullptr;
}

mMarg::MarginKey DishBaseTree::namesOf(const TreeNode* dish)
{
    return {dish->data(0, dishNameRole).toString(), dish->parent()->text(0), baseOf(dish)};
}

void DishBaseTree::useBase(const QString& additionalBase)
{
    const QString file =
        additionalBase.isEmpty() ? mainBase_ : context_.bases.storedName(BaseKind::dishes, additionalBase);
    // Reconnects only on a change of file, so moving about within one base keeps the connection.
    if (context_.connections.fileOf(db::ConnSlot::dishes) != file)
        context_.connections.Reconnect_Slot(db::ConnSlot::dishes, file, context_.config.sTable_Bl_Bases);
}

void DishBaseTree::addBase(const QString& additionalBase)
{
    useBase(additionalBase);
    // Read before the root is added, so a base that throws here leaves no empty root in the tree.
    const std::vector<Collection> collections = listCollections(context_);
    TreeNode* root = additionalBase.isEmpty() ? add(nullptr, nodeKey::make(nodeKey::mainBase, {1}),
                                                    "Основная база КВ", TreeIcon::base)
                                              : add(nullptr, additionalBase, additionalBase, TreeIcon::base);
    int position = 0;
    for (const Collection& collection : collections) {
        const QString key = nodeKey::make(nodeKey::collection, {1, ++position}) + keySuffix(additionalBase);
        markUnread(add(root, key, collection.name, TreeIcon::collection));
    }
}

void DishBaseTree::addDishes(TreeNode* collection)
{
    const std::optional<Collection> recipes = collectionOf(collection);
    if (!recipes)
        return;
    const int number = positionOf(collection);
    const QString suffix = keySuffix(baseOf(collection));
    int position = 0;
    for (const ListedRecipe& recipe : listRecipes(context_, recipes->table)) {
        const QString key = nodeKey::make(nodeKey::dish, {number, ++position}) + suffix;
        TreeNode* dish = add(collection, key, recipe.label(), TreeIcon::dish);
        // The label shown may differ from the name, and Show_Spis_Prod needs the exact name to
        // find the products.
        dish->setData(0, dishNameRole, recipe.name);
        markUnread(dish);
    }
}

void DishBaseTree::Show_Spis_Prod(TreeNode* dish)
{
    const std::optional<Collection> collection = collectionOf(dish->parent());
    if (!collection)
        return;
    const mMarg::MarginKey names = namesOf(dish);
    int position = 0;
    for (const ListedProduct& product : listProducts(context_, collection->table, names.Dish)) {
        // The key numbers collection, dish and product: the third product of the second dish in
        // the first collection gets 1, 2, 3.
        const QString key =
            nodeKey::make(nodeKey::product, {positionOf(dish->parent()), positionOf(dish), ++position});
        add(dish, key + "_" + names.Base, product.label(), TreeIcon::product);
    }
}

} // namespace orimanta
