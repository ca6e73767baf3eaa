#pragma once

#include "model/composed_menu.h"
#include "model/context.h"
#include "reports/menu_selection.h"
#include "widgets/keyed_tree.h"

#include <QSet>

namespace orimanta {

/// The view of the composed menu. It is never edited: a command changes the menu and rebuilds it.
class MenuTree : public KeyedTree {
    Q_OBJECT

public:
    MenuTree(const Context& context, const ComposedMenu& menu, QWidget* parent);

    /// Shows just the names of the variants and selects the first.
    void Prepare_Tree_Menu();
    /// Shows the whole menu, with no node selected. Nodes stay open or closed by their keys.
    void Generate_Tree_Menu();

    void selectFirst() { select(topLevelItem(0)); }
    void selectDish(int storeIndex);

    QString selectedKey() const { return keyOf(selected()); }
    /// Where the commands on a dish are offered; with nothing selected they say what is missing.
    bool isOnDishOrNothing() const;
    reports::MenuSelection selection() const;
    /// The variant above a node of any kind.
    static int variantOf(const TreeNode* node);
    /// The store index of a dish node, or of a product node's dish.
    static int storeIndexOf(const TreeNode* node);

signals:
    void rebuilt();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The rows that lead from the top level to the keyboard cursor.
    QList<int> cursorPath() const;
    void placeCursor(const QList<int>& path);

    const Context& context_;
    const ComposedMenu& menu_;
    QSet<QString> ExpandedNodes;
};

} // namespace orimanta
