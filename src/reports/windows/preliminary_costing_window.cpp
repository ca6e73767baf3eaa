/*
 * Lets the user pick a dish in a tree and see its costing for the chosen point of sale and yield.
 * The tree is filled in steps: listCollections puts in the collections, and listDishes adds the
 * dishes of one when it is selected. Both record their nodes in nodes_, from which a tree key
 * leads back to the recipe node. recipes_ is made anew with each filling of the tree, so the nodes
 * and the object that costs them belong to the same base.
 */
#include "reports/windows/preliminary_costing_window.h"

#include "reports/windows/costing_grid.h"
#include "util/keys.h"
#include "widgets/point_combo.h"
#include "widgets/text_box.h"

#include <QGridLayout>
#include <QLabel>

namespace orimanta {

namespace {

constexpr int gap = 6;
// How the tree and the table share the window's width.
constexpr int treeShare = 2;
constexpr int tableShare = 3;

QLayout* labelledRow(QLabel* caption)
{
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    // The caption must have its buddy set by now, as the row takes its field from there.
    row->addWidget(caption->buddy());
    row->addStretch();
    return row;
}

} // namespace

fCalcMini::fCalcMini(Context& context)
    : ChildWindow(context, "fCalcMini", "Предварительная калькуляция", {10155, 6765}),
      cboReal_(make<PointCombo>("cboReal", context)), tvBases_(make<KeyedTree>("tvBases")),
      tOut_(make<TextBox>("tOut", Typing::yield)), sCalc_(new CostingGrid(*this))
{
    layOut();

    const auto cost = [this] { costSelectedDish(); };
    onCommand(tvBases_, &KeyedTree::itemDoubleClicked, "tvBases_DblClick", cost);
    onKey(tvBases_, {Qt::Key_Return}, "tvBases_DblClick", cost);
    onEvent(tvBases_, &KeyedTree::nodeSelected, "tvBases_NodeClick",
            [this](TreeNode* node) { listDishes(node); });
    onEvent(&context.bases, &BaseSwitcher::switched, "Form_Load", [this](BaseKind kind) { reload(kind); });

    // The handlers are connected above, before this call selects the first collection.
    listCollections();
    cboReal_->Fill_Real_List();
    tvBases_->setFocus();
}

QSize fCalcMini::sizeHint() const
{
    // Widens the table's hint to the whole window by its share of 3 in 5. A table of 600 gives 600
    // * 5 / 3 = 1000, and three gaps of 6 make it 1018.
    const int width = sCalc_->sizeHint().width() * (treeShare + tableShare) / tableShare + 3 * gap;
    return ChildWindow::sizeHint().expandedTo({width, 0});
}

void fCalcMini::layOut()
{
    cboReal_->setToolTip("Для кого составляется меню");
    cboReal_->setMinimumContentsLength(24);
    tOut_->setFixedWidth(tOut_->fontMetrics().horizontalAdvance("0000/000/000"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(gap, gap, gap, gap);
    grid->setSpacing(gap);
    grid->addLayout(labelledRow(label("lblReal", "Калькуляция д&ля", cboReal_)), 0, 0, 1, 2);
    grid->addWidget(label("lblBl", "&База изделий (блюд) \"Ковенто...\"", tvBases_), 1, 0);
    // The tree spans rows 2 and 3, beside the yield field and the table. Only row 3 stretches, so
    // extra height goes to the table and the tree.
    grid->addWidget(tvBases_, 2, 0, 2, 1);
    grid->addLayout(labelledRow(label("lOut", "Выход:", tOut_)), 2, 1);
    grid->addWidget(sCalc_, 3, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, treeShare);
    grid->setColumnStretch(1, tableShare);
}

void fCalcMini::reload(BaseKind kind)
{
    // A costing rests on all three bases.
    sCalc_->clearRows();
    if (kind == BaseKind::dishes)
        listCollections();
    // A switch of any other base than these two only empties the table; the tree and the points
    // stay.
    if (kind == BaseKind::costing)
        cboReal_->Fill_Real_List();
}

void fCalcMini::listCollections()
{
    tvBases_->clearNodes();
    nodes_.clear();
    // The constructor throws when no dish base is open. The tree and nodes_ are already empty
    // then, so no old node can be costed against a base that is gone.
    recipes_.emplace(context());
    for (const mDi::Node& collection : recipes_->collections())
        KeyedTree::markUnread(addNode(nullptr, collection, TreeIcon::collection));

    if (TreeNode* first = tvBases_->topLevelItem(0)) {
        tvBases_->select(first);
        first->setExpanded(true);
    }
}

void fCalcMini::listDishes(TreeNode* collection)
{
    const QString key = KeyedTree::keyOf(collection);
    // Dishes and filled collections are passed over, so selecting a collection again doesn't add
    // its dishes twice. One that turned out empty is queried again each time.
    if (!Индексы::Is_Lst_Key(key) || collection->childCount() > 0)
        return;
    KeyedTree::markRead(collection);
    for (const mDi::Node& dish : recipes_->dishes(nodes_.value(key)))
        addNode(collection, dish, TreeIcon::dish);
}

TreeNode* fCalcMini::addNode(TreeNode* parent, const mDi::Node& node, TreeIcon icon)
{
    // A second node with the same key would replace the first here, so keys must differ across the
    // whole tree and not just within one collection.
    nodes_.insert(node.key, node);
    return tvBases_->add(parent, node.key, node.text, icon);
}

void fCalcMini::costSelectedDish()
{
    const QString key = KeyedTree::keyOf(tvBases_->selected());
    // On a collection the command does nothing, and the last costing stays in the table.
    if (!Индексы::Is_Bld_Key(key))
        return;

    // The table names no dish, so after a failure the figures of the last one would pass for this one's.
    sCalc_->clearRows();
    const std::optional<int> point = cboReal_->Get_Real_ID();
    if (!point)
        return;
    reports::Problems problems;
    if (const auto costing = recipes_->cost(nodes_.value(key), tOut_->text(), *point, problems))
        sCalc_->Show_Calc(*costing);
    // Reported in both cases: beside a costing that was shown, and when there is none.
    problems.report(context().prompts);
}

} // namespace orimanta
