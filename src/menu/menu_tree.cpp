/*
 * Shows a composed menu as a tree whose nodes are found by string keys, and turns the selected
 * node back into a variant, group, dish or product for the commands. A rebuild deletes the nodes
 * and makes them again from an outline, so whatever has to outlive it (the open keys, the cursor's
 * path, the scroll value) is held apart from the nodes. The menu itself is only read here.
 */
#include "menu/menu_tree.h"

#include "menu/core/menu_outline.h"
#include "menu/core/node_keys.h"
#include "util/keys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace orimanta {

namespace {

// A key that is neither a group's nor a dish's falls through to the product icon.
TreeIcon iconOf(const QString& key)
{
    if (nodeKey::isSMenu(key))
        return TreeIcon::group;
    return nodeKey::isBl(key) ? TreeIcon::dish : TreeIcon::product;
}

} // namespace

MenuTree::MenuTree(const Context& context, const ComposedMenu& menu, QWidget* parent)
    : KeyedTree(parent), context_(context), menu_(menu)
{
    // The set holds keys and not node pointers, because clearNodes() ends the nodes while a key
    // still finds the node that takes their place.
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](TreeNode* item) { ExpandedNodes.insert(keyOf(item)); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](TreeNode* item) { ExpandedNodes.remove(keyOf(item)); });
}

void MenuTree::Prepare_Tree_Menu()
{
    clearNodes();
    for (int variant = 1; variant <= menu_.variantCount(); ++variant)
        add(nullptr, nodeKey::make(nodeKey::variant, {variant}), menu_.variantName(variant));
    selectFirst();
}

void MenuTree::Generate_Tree_Menu()
{
    // The outline is worked out before the old nodes go, so an exception thrown there leaves the
    // tree as it was.
    const MenuOutline outline = outlineOf(context_, menu_);
    const QList<int> cursor = cursorPath();
    const int scrolled = verticalScrollBar()->value();

    clearNodes();
    // The outline has to list a parent before its children, since the parent is looked up among
    // the nodes added so far.
    for (const MenuOutline::Node& entry : outline.nodes)
        add(node(entry.parentKey), entry.key, entry.text, iconOf(entry.key));
    // Runs over a copy: setExpanded() emits itemExpanded, whose handler inserts into ExpandedNodes
    // during the loop. Keys without a node or without children stay in the set, so such a node
    // opens again once it has children.
    for (const QString& key : QSet(ExpandedNodes)) {
        if (TreeNode* open = node(key); open && open->childCount() > 0)
            open->setExpanded(true);
    }

    // The user goes on from the same place, in a long menu and by keyboard too.
    placeCursor(cursor);
    // The scroll bar clamps a value to its range, and the range fits the new nodes only after the
    // pending layout has run.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    emit rebuilt();

    for (const QString& name : outline.emptyDishes)
        Base_Func_KV::Show_Err_Msg(context_.prompts, "В рецептуре: " + name + " нет продуктов!");
    if (outline.failure)
        reportFailure(context_.prompts, *outline.failure, "frmMenu", "Generate_Tree_Menu");
}

void MenuTree::selectDish(int storeIndex)
{
    // A dish's key also holds its variant, so that is looked up first; placeOf() throws for an
    // index that no dish carries.
    select(node(nodeKey::make(nodeKey::dish, {menu_.placeOf(storeIndex).variant, storeIndex})));
}

bool MenuTree::isOnDishOrNothing() const
{
    return !selected() || nodeKey::isBl(selectedKey());
}

reports::MenuSelection MenuTree::selection() const
{
    using Kind = reports::MenuSelection::Kind;
    const TreeNode* item = selected();
    if (!item)
        return {};
    const QString key = keyOf(item);
    if (nodeKey::isMMenu(key))
        return {Kind::variant, variantOf(item)};
    if (nodeKey::isSMenu(key))
        return {Kind::group, variantOf(item)};
    return {nodeKey::isBl(key) ? Kind::dish : Kind::product, variantOf(item), storeIndexOf(item)};
}

// Climbs to the top-level node, whose key holds the variant number.
int MenuTree::variantOf(const TreeNode* node)
{
    return node->parent() ? variantOf(node->parent()) : nodeKey::FIndex(keyOf(node));
}

int MenuTree::storeIndexOf(const TreeNode* node)
{
    // A product has to ask its parent, the dish. The dish key is made from {variant, storeIndex},
    // so for {2, 5} the tail is 5.
    return Индексы::Get_Tail_Index(keyOf(nodeKey::isPro(keyOf(node)) ? node->parent() : node));
}

void MenuTree::keyPressEvent(QKeyEvent* event)
{
    KeyedTree::keyPressEvent(event);
    // A rebuild leaves the cursor on an unselected node, which may have no neighbour to come back from.
    if (!selected() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down))
        select(currentItem());
}

// Rows are prepended on the way up, so the path reads from the top: [1, 0, 3] is the fourth child
// of the first child of the second top-level node. Without a current node it is empty.
QList<int> MenuTree::cursorPath() const
{
    QList<int> path;
    for (QModelIndex index = currentIndex(); index.isValid(); index = index.parent())
        path.prepend(index.row());
    return path;
}

void MenuTree::placeCursor(const QList<int>& path)
{
    // An invalid index stands for the invisible root, so the first step counts the top-level rows.
    QModelIndex index;
    for (const int row : path) {
        const int rows = model()->rowCount(index);
        // Stops at a closed or childless node, so the cursor never lands on a row the user cannot
        // see.
        if (rows == 0 || (index.isValid() && !isExpanded(index)))
            break;
        // A row that no longer exists becomes the last one: row 4 among three rows gives row 2.
        index = model()->index(std::min(row, rows - 1), 0, index);
    }
    // NoUpdate moves the cursor without selecting, because a rebuilt tree has to come up with
    // nothing selected.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

} // namespace orimanta
