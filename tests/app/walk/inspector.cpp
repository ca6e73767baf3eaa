/*
 * Compares what the program shows with what its menu store holds, and reports differences as test
 * failures. inspect() looks at the main window and the office first, then at the store, and at the
 * composer's tree only if that window is open. The tree is followed from variant to group to dish
 * to product, and its prices are worked out again from the store. The VAT rate for this is the one
 * noted at the tree's last rebuild, not the current setting.
 */
#include "inspector.h"

#include "menu/menu_tree.h"
#include "recipes/dish_price.h"
#include "support/widgets.h"
#include "util/regional.h"

#include <QApplication>

#include <numeric>

namespace orimanta::test {
namespace {

/// The text is the name and then the price in brackets.
void expectPrice(const QString& text, const QString& name, std::optional<double> price)
{
    // A failed ASSERT leaves only the function it stands in, so the caller goes on to the next
    // node.
    ASSERT_TRUE(text.startsWith(name + " [")) << qPrintable(text + " stands for " + name);
    // The name is skipped by its length, because it may contain brackets itself. For the name "Бар
    // [1,00]" and the text "Бар [1,00] [5,25]", 12 characters are skipped and "5,25" remains.
    const QString shown = text.mid(name.size() + 2).section(']', 0, 0);
    if (!price) {
        EXPECT_EQ(shown, "?") << qPrintable(name);
        return;
    }
    const std::optional<double> number = parseNumber(shown);
    ASSERT_TRUE(number) << qPrintable(text);
    // Half a hundredth allows for a price shown with two decimals: 12.344 may stand as 12,34. The
    // relative part covers the limited precision of very large prices.
    EXPECT_NEAR(*number, *price, 0.00501 + std::abs(*price) * 1e-9) << qPrintable(name);
}

/// The dishes by collection, both in the order of the menu.
QList<QList<const MenuLine*>> groupsOf(const ComposedMenu& menu, int variant)
{
    // Both lists run in parallel, in order of first appearance. Dishes of the collections A, B, A
    // give two groups, the first with two dishes. The collection is read from a dish's first
    // product line; dishes without lines share a group with an empty name.
    QStringList names;
    QList<QList<const MenuLine*>> groups;
    for (const MenuLine& dish : menu.dishes(variant)) {
        const ProductLines& lines = menu.productLines(dish);
        const QString name = lines.empty() ? QString() : lines.Item(1).collection();
        if (!names.contains(name)) {
            names << name;
            groups.emplace_back();
        }
        groups[names.indexOf(name)] << &dish;
    }
    return groups;
}

} // namespace

void Inspector::inspect()
{
    inspectProgram();
    inspectStore();
    if (const ChildWindow* composer = stage_.window("frmMenu"))
        inspectTree(*composer);
}

void Inspector::inspectProgram() const
{
    const Context& context = stage_.context();
    EXPECT_TRUE(stage_.main().isVisible());
    EXPECT_FALSE(context.commandRunning);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass was left on";
    // A maximised window adds its own caption.
    const QString base = context.connections.fileOf(db::ConnSlot::costing);
    // The title carries the whole path once the costing base has been switched, and before that
    // only the part after the last backslash: "x\y.mdb" gives "y.mdb".
    EXPECT_EQ(stage_.main().windowTitle().section(" - [", 0, 0),
              "Ориманта [" + (stage_.costingBaseSwitched ? base : base.section('\\', -1)) + "]");
    // A lookup by name yields a single window, so of two windows with the same name one would not
    // find itself.
    for (const ChildWindow* window : stage_.windows())
        EXPECT_EQ(stage_.window(window->objectName()), window)
            << "twice: " << qPrintable(window->objectName());
    for (const MemoryWorkbook& workbook : stage_.office.workbooks)
        EXPECT_NE(workbook.state, MemoryWorkbook::State::hidden) << "a hidden workbook was left open";
}

void Inspector::inspectStore() const
{
    const ComposedMenu& menu = stage_.menu();
    std::vector<int> indexes;
    for (int variant = 1; variant <= menu.variantCount(); ++variant) {
        for (const MenuLine& dish : menu.dishes(variant)) {
            indexes.push_back(dish.storeIndex());
            for (const MenuProdLine& line : menu.productLines(dish)) {
                ASSERT_TRUE(std::isfinite(line.cost()) && std::isfinite(line.Brutto));
                // Each product line repeats the name and the yield of its dish, and both copies
                // must follow every change.
                ASSERT_EQ(line.dishName(), dish.FullName);
                ASSERT_EQ(line.out, dish.out) << qPrintable(dish.FullName);
            }
        }
    }
    if (indexes.empty()) {
        // A menu without dishes still keeps one slot, number 1, with no product lines.
        EXPECT_TRUE(menu.storeSize() == 1 && menu.productLines(1).empty());
        return;
    }
    // The dishes of all variants together must use every store index from 1 to storeSize() exactly
    // once. With three slots, 2, 3, 1 passes, while 1, 3, 3 fails.
    std::vector<int> eachOnce(static_cast<std::size_t>(menu.storeSize()));
    std::iota(eachOnce.begin(), eachOnce.end(), 1);
    std::ranges::sort(indexes);
    EXPECT_EQ(indexes, eachOnce);
}

void Inspector::inspectTree(const ChildWindow& composer)
{
    const auto* tree = control<MenuTree>(composer, "trvMenu");
    // A unique connection succeeds only once for a given tree, so the rate is read directly at the
    // first sight of a tree and afterwards only when it is rebuilt. A reopened composer brings a
    // new tree and starts this again.
    if (connect(tree, &MenuTree::rebuilt, this, &Inspector::noteVat, Qt::UniqueConnection))
        noteVat();

    const ComposedMenu& menu = stage_.menu();
    EXPECT_FALSE(menu.hasDishes() && control(composer, "cboReal")->isEnabled())
        << "the point of sale can be changed under dishes that were priced for it";
    ASSERT_EQ(tree->topLevelItemCount(), menu.variantCount());
    // Variants count from 1 and tree items from 0. The check of the count above keeps
    // topLevelItem() from returning null.
    for (int variant = 1; variant <= menu.variantCount(); ++variant)
        inspectVariant(*tree->topLevelItem(variant - 1), variant);
}

void Inspector::inspectVariant(const QTreeWidgetItem& node, int variant) const
{
    const QString name = stage_.menu().variantName(variant);
    const auto groups = groupsOf(stage_.menu(), variant);
    // The counts are asserted before any child is dereferenced, since child() gives null beyond
    // the end.
    ASSERT_EQ(node.childCount(), groups.size()) << "groups of " << qPrintable(name);

    for (int group = 0; group < groups.size(); ++group) {
        ASSERT_EQ(node.child(group)->childCount(), groups[group].size()) << "dishes of " << qPrintable(name);
        for (int position = 0; position < groups[group].size(); ++position)
            inspectDish(*node.child(group)->child(position), *groups[group][position]);
    }

    // One dish without a price makes the whole total unknown, and later dishes cannot bring it
    // back. A variant without dishes has the total 0.
    std::optional<double> total = 0;
    for (const MenuLine& dish : stage_.menu().dishes(variant)) {
        const std::optional<double> price = priceOf(dish);
        total = total && price ? std::optional(*total + *price) : std::nullopt;
    }
    // A node may show its bare name; then there is no price to compare.
    if (node.text(0) != name)
        expectPrice(node.text(0), name, total);
}

void Inspector::inspectDish(const QTreeWidgetItem& node, const MenuLine& dish) const
{
    EXPECT_EQ(MenuTree::storeIndexOf(&node), dish.storeIndex());
    expectPrice(node.text(0), dish.FullName, priceOf(dish));

    const ProductLines& lines = stage_.menu().productLines(dish);
    ASSERT_EQ(node.childCount(), lines.Count()) << "products of " << qPrintable(dish.FullName);
    for (int position = 1; position <= lines.Count(); ++position)
        EXPECT_TRUE(node.child(position - 1)->text(0).startsWith(lines.Item(position).FullName));
}

std::optional<double> Inspector::priceOf(const MenuLine& dish) const
{
    try {
        double price = rawCost(stage_.menu().productLines(dish), stage_.context().pieces);
        // The dish's own markup comes first and VAT is put on the result. A rate of 0 leaves the
        // price as it is.
        for (const double percent : {dish.markup(), vatInTree_})
            price = percent == 0 ? price : withMarkup(price, percent);
        return price;
    } catch (const Error&) {
        // expectPrice() then wants a question mark in the tree.
        return std::nullopt;
    }
}

void Inspector::noteVat()
{
    // Without a rate the value is 0, which priceOf() passes over.
    vatInTree_ = vatRate(stage_.context().settings).value_or(0);
}

} // namespace orimanta::test
