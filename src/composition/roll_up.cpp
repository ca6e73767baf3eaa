/*
 * Works out the composition of a dish by passing amounts up a tree of semi-finished products.
 * Products are first added to their direct parents; then each node is finished once all its
 * children are, which applies its own retention and hands the result to its parent. Losses
 * therefore multiply: 10 g at 80 percent in a semi-finished product and 90 percent in the dish
 * leave 7.2 g. Nodes that never become ready reveal a broken set of links and end the calculation
 * with an exception.
 */
#include "composition/roll_up.h"

#include "composition/field_rules.h"
#include "util/keys.h"

#include <QStringList>

#include <algorithm>

namespace orimanta::Блюдо_ХС {

namespace {

/// The kind of dish whose dry matter is reduced once more, by the percentage in its header's AM.
constexpr int correctedKind = 5;

bool hasParent(const RecipeRow& row)
{
    return !row.parentCode().isEmpty() && row.parentCode() != "0";
}

const RecipeRow& lastHeader(const RecipeRows& rows)
{
    // With several headers the last one is the dish, and the others do not become nodes.
    const RecipeRow* header = nullptr;
    for (const RecipeRow& row : rows) {
        if (Индексы::Is_Bld_Key(row.code()))
            header = &row;
    }
    if (!header)
        throw Error(ErrorCode::typeMismatch, "В рецептуре нет строки самого блюда.");
    return *header;
}

/// The dish and its semi-finished products, each waiting for the ones that go into it.
class NodeTree {
public:
    NodeTree(const RecipeRows& rows, const RecipeRow& header, Prompts& prompts)
        : rows_(rows), prompts_(prompts)
    {
        // The dish must go in first, since front() stands for it later. After the constructor the
        // vector must not grow, because find() and readyNodes() hand out pointers into it.
        HS_Nodes.push_back({Copy_Row_To_Node(header)});
        for (const RecipeRow& row : rows) {
            if (Индексы::Is_Pfx_Key(row.code()))
                HS_Nodes.push_back({Copy_Row_To_Node(row)});
        }
    }

    HsNode rollUp()
    {
        addProducts();
        countChildren();
        // A parent still has a pending child while that child's level is being finished, so it
        // enters the next level at the earliest.
        for (auto level = readyNodes(); !level.empty(); level = readyNodes()) {
            for (Node* node : level)
                finish(*node);
        }
        // Checked even if the dish itself is done, because a circle may stand apart from it.
        requireAllDone();
        return HS_Nodes.front().sums;
    }

private:
    struct Node {
        HsNode sums;
        int pendingChildren = 0;
        bool done = false;
    };

    Node* find(const QString& code)
    {
        const auto node =
            std::ranges::find(HS_Nodes, code, [](const Node& each) { return each.sums.code(); });
        return node == HS_Nodes.end() ? nullptr : &*node;
    }

    void addProducts()
    {
        for (const RecipeRow& row : rows_) {
            if (!Индексы::Is_Pro_Key(row.code()))
                continue;
            if (Node* parent = find(row.parentCode()))
                Add_Prod_To_Node(row, parent->sums);
            else
                Base_Func_KV::Show_Err_Msg(prompts_, "Не обнаружен полуфабрикат (" + row.parentCode() +
                                                         ") к которому подчинен продукт: " + row.FullName);
        }
    }

    /// Of two nodes with one code both count the child and only the first receives it, so an ambiguous
    /// link never finishes.
    void countChildren()
    {
        for (Node& parent : HS_Nodes) {
            for (const Node& child : HS_Nodes) {
                // A node that names itself as parent counts itself and so never becomes ready.
                if (hasParent(child.sums) && child.sums.parentCode() == parent.sums.code())
                    ++parent.pendingChildren;
            }
        }
    }

    std::vector<Node*> readyNodes()
    {
        std::vector<Node*> ready;
        for (Node& node : HS_Nodes) {
            if (node.pendingChildren == 0 && !node.done)
                ready.push_back(&node);
        }
        return ready;
    }

    void finish(Node& node)
    {
        // Each node was copied from one of these rows, so the search finds a row and the result
        // can be dereferenced.
        Apply_Retention(node.sums, *std::ranges::find(rows_, node.sums.code(), &RecipeRow::code));
        node.done = true;
        if (!hasParent(node.sums))
            return;

        // A dish may name a parent that is not in its own recipe, so only a semi-finished product
        // is reported.
        const bool isDish = &node == &HS_Nodes.front();
        if (Node* parent = find(node.sums.parentCode())) {
            --parent->pendingChildren;
            Add_Node_To_Parent(node.sums, parent->sums);
        } else if (!isDish) {
            Base_Func_KV::Show_Err_Msg(prompts_, "Не нашли 'родительский' п/ф - " + node.sums.parentCode(),
                                       "Блюдо_ХС", "Summ_Rec_New");
        }
    }

    void requireAllDone() const
    {
        QStringList stuck;
        for (const Node& node : HS_Nodes) {
            if (!node.done)
                stuck << node.sums.FullName + " (" + node.sums.code() + ")";
        }
        if (!stuck.isEmpty())
            throw Error(ErrorCode::invalidArgument,
                        "Полуфабрикаты рецептуры подчинены друг другу по кругу или имеют одинаковый код: " +
                            stuck.join(", ") + ".");
    }

    const RecipeRows& rows_;
    Prompts& prompts_;
    std::vector<Node> HS_Nodes; ///< the dish first
};

void correctDryMatter(HsNode& dish, const RecipeRows& rows)
{
    for (const RecipeRow& row : rows) {
        // A dry matter of 40 with an AM of 25 becomes 30.
        if (row.code() == dish.code() && row.AM != 0)
            dish.SV = dish.SV * (100 - row.AM) / 100;
    }
}

} // namespace

HsNode Summ_Rec_New(const RecipeRows& HS_Bludo, Prompts& prompts)
{
    const RecipeRow& header = lastHeader(HS_Bludo);
    HsNode dish = NodeTree(HS_Bludo, header, prompts).rollUp();
    if (header.TN_Vid == correctedKind)
        correctDryMatter(dish, HS_Bludo);
    return dish;
}

} // namespace orimanta::Блюдо_ХС
