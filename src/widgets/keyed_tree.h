#pragma once

#include "widgets/icons.h"

#include <QHash>
#include <QTreeWidget>

#include <map>
#include <vector>

namespace orimanta {

/// Qt's own item gives a node's parent, children, text(0) and expanded state.
using TreeNode = QTreeWidgetItem;

/// A tree whose nodes have unique keys. Nodes come with add() and go only with clearNodes().
class KeyedTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit KeyedTree(QWidget* parent = nullptr);

    /// Adds the last child of `parent`, or without one the last root. Throws for a key already held.
    TreeNode* add(TreeNode* parent, const QString& key, const QString& text, TreeIcon icon = TreeIcon::none);
    void clearNodes();

    /// For a node whose children are read when it is first selected: it shows an arrow, which selects it.
    static void markUnread(TreeNode* node);
    static void markRead(TreeNode* node);

    /// Null when there is none.
    TreeNode* node(const QString& key) const { return byKey_.value(key); }
    /// In the order of adding.
    const std::vector<TreeNode*>& nodes() const { return nodes_; }
    /// "" for no node.
    static QString keyOf(const TreeNode* node);

    /// Null when nothing is selected.
    TreeNode* selected() const;
    /// Brings the node into view and emits nodeSelected at once, even if it was selected already.
    /// Null clears the selection.
    void select(TreeNode* node);

signals:
    /// By the user or by the program; never null.
    void nodeSelected(QTreeWidgetItem* node);

protected:
    void resizeEvent(QResizeEvent* event) override;
    int sizeHintForColumn(int column) const override;

private:
    std::map<TreeIcon, QIcon> icons_;
    QHash<QString, TreeNode*> byKey_;
    std::vector<TreeNode*> nodes_;
    bool selecting_ = false;
    mutable int widestSeen_ = 0;
};

} // namespace orimanta
