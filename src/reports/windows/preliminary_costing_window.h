#pragma once

#include "reports/preliminary_costing.h"
#include "widgets/child_window.h"
#include "widgets/keyed_tree.h"

namespace orimanta {

class CostingGrid;
class PointCombo;
class TextBox;

/// The preliminary costing: one dish for one point of sale and one yield, without composing a menu.
class fCalcMini : public ChildWindow {
    Q_OBJECT

public:
    explicit fCalcMini(Context& context);

    QSize sizeHint() const override;

private:
    void layOut();
    void reload(BaseKind kind);
    void listCollections();
    void listDishes(TreeNode* collection);
    TreeNode* addNode(TreeNode* parent, const mDi::Node& node, TreeIcon icon);
    void costSelectedDish();

    std::optional<reports::PreliminaryCosting> recipes_;
    QHash<QString, mDi::Node> nodes_; ///< what the tree shows, by key

    PointCombo* cboReal_;
    KeyedTree* tvBases_;
    TextBox* tOut_;
    CostingGrid* sCalc_;
};

} // namespace orimanta
