#include "widgets/keyed_tree.h"

#include "error.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace orimanta {

KeyedTree::KeyedTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIconSize({16, 16});
    // A node's text ends in its price or yield, so a long one scrolls instead of being cut.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(0);

    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (TreeNode* node = selected(); node && !selecting_)
            emit nodeSelected(node);
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](TreeNode* node) {
        if (node->childCount() == 0 && node->childIndicatorPolicy() == TreeNode::ShowIndicator)
            select(node);
    });
}

TreeNode* KeyedTree::add(TreeNode* parent, const QString& key, const QString& text, TreeIcon icon)
{
    if (byKey_.contains(key))
        throw Error(ErrorCode::invalidArgument, "Ключ узла уже есть в дереве: " + key);
    if (!icons_.contains(icon))
        icons_[icon] = imlMainV(icon);

    auto* node = new TreeNode({text});
    node->setData(0, Qt::UserRole, key);
    node->setIcon(0, icons_[icon]);
    (parent ? parent : invisibleRootItem())->addChild(node);
    byKey_.insert(key, node);
    nodes_.push_back(node);
    return node;
}

void KeyedTree::clearNodes()
{
    select(nullptr);
    byKey_.clear();
    nodes_.clear();
    widestSeen_ = 0;
    clear();
}

void KeyedTree::markUnread(TreeNode* node)
{
    node->setChildIndicatorPolicy(TreeNode::ShowIndicator);
}

void KeyedTree::markRead(TreeNode* node)
{
    node->setChildIndicatorPolicy(TreeNode::DontShowIndicatorWhenChildless);
}

QString KeyedTree::keyOf(const TreeNode* node)
{
    return node ? node->data(0, Qt::UserRole).toString() : QString();
}

TreeNode* KeyedTree::selected() const
{
    return selectedItems().value(0);
}

void KeyedTree::select(TreeNode* node)
{
    {
        const QScopedValueRollback quiet(selecting_, true);
        setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
    }
    if (!node)
        return;
    for (TreeNode* above = node->parent(); above; above = above->parent())
        above->setExpanded(true);
    scrollToItem(node);
    emit nodeSelected(node);
}

void KeyedTree::resizeEvent(QResizeEvent* event)
{
    header()->setMinimumSectionSize(viewport()->width());
    QTreeWidget::resizeEvent(event);
}

/// Only the lines in sight are measured. If the column could narrow again, a long last line would bring
/// up the scroll bar, be covered by it, take it away again, and so on without end.
int KeyedTree::sizeHintForColumn(int column) const
{
    widestSeen_ = std::max(widestSeen_, QTreeWidget::sizeHintForColumn(column));
    return widestSeen_;
}

} // namespace orimanta
