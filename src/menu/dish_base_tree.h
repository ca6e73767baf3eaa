#pragma once

#include "recipes/dish_lists.h"
#include "recipes/margins.h"
#include "widgets/keyed_tree.h"

namespace orimanta {

/// The dish bases with their collections. The dishes of a collection and the products of a dish are
/// read when their node is first opened.
class DishBaseTree : public KeyedTree {
    Q_OBJECT

public:
    DishBaseTree(const Context& context, QWidget* parent);

    /// An additional base that cannot be read is reported and left out.
    void Prepare_Tree_Bl();
    /// A tree of just the current dish base shows the new one. A tree of every base stays as it is.
    void followBaseSwitch();

    /// Makes the node's base the open dish base and reads the node's children, unless it has them.
    /// A root is left alone.
    void open(TreeNode* node);
    /// The collection of this node in the open dish base; no value when the base no longer has it.
    std::optional<Collection> collectionOf(const TreeNode* node) const;

    /// The node of a dish, or of a product's dish. Null for any other node and for none.
    static TreeNode* dishNodeOf(TreeNode* node);
    /// The names of a dish node's dish, collection and base.
    static mMarg::MarginKey namesOf(const TreeNode* dish);

private:
    void listBases();
    void useBase(const QString& additionalBase);
    void addBase(const QString& additionalBase);
    void addDishes(TreeNode* collection);
    void Show_Spis_Prod(TreeNode* dish);

    const Context& context_;
    bool showsEveryBase_ = false;
    QString mainBase_; ///< the file that the main root was listed from
};

} // namespace orimanta
