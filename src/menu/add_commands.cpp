/*
 * Takes recipes from the dish-base tree into the menu and keeps the markup box in step with the
 * selected dish. A click on cmdAdd first settles the target, the variant from the menu tree and
 * the point from cboReal, and then takes addDish for one dish or Add_All_Rec_To_Menu for a branch.
 * Both lead to addFrom, which adds the dishes of one collection and has showAdded rebuild the menu
 * tree. The markup is loaded by ShowMarg on selection and written back by storeMarkup when the box
 * loses the focus.
 */
#include "menu/add_commands.h"

#include "recipes/add_dish.h"
#include "util/regional.h"
#include "widgets/events.h"
#include "widgets/type_ahead.h"

namespace orimanta {

namespace {

/// The keys of the menu tree have four digits for a dish.
constexpr int maxDishes = 9999;

} // namespace

AddCommands::AddCommands(Composer& composer) : composer_(composer), ui_(composer.ui)
{
    ChildWindow& window = composer.window;
    new TreeSearch(ui_.trvBl, ui_.LblBuff);
    window.onEvent(ui_.trvBl, &KeyedTree::nodeSelected, "trvBl_SelectedNodeChanged", [this](TreeNode* node) {
        ShowMarg();
        ui_.trvBl->open(node);
    });
    window.onEvent(&composer.context.bases, &BaseSwitcher::switched, "Prepare_Tree_Bl",
                   [this](BaseKind kind) {
                       if (kind == BaseKind::dishes)
                           ui_.trvBl->followBaseSwitch();
                       if (kind == BaseKind::costing)
                           ShowMarg(); // each costing base has markups of its own
                   });
    // A message box or another program counts too: the focus may never come back to the box.
    watchEvents(ui_.tMarg, QEvent::FocusOut, this, [this](QEvent&) {
        composer_.window.handler("tMarg_LostFocus", [this] { storeMarkup(); });
        return false;
    });

    window.onCommand(ui_.cmdAdd, &QPushButton::clicked, "cmdAdd_Click", [this] { cmdAdd_Click(); });
    // Return leads from the tree to the yield box, on to the markup box, and from there adds the
    // dish and goes back to the tree. That last step takes the focus from the markup box, which
    // also stores what was typed.
    window.onKey(ui_.trvBl, {Qt::Key_Return}, "trvBl_KeyDown", [this] { ui_.txtOut->setFocus(); });
    window.onKey(ui_.txtOut, {Qt::Key_Return}, "txtOut_KeyPress", [this] { ui_.tMarg->setFocus(); });
    window.onKey(ui_.tMarg, {Qt::Key_Return}, "cmdAdd_Click", [this] {
        cmdAdd_Click();
        ui_.trvBl->setFocus();
    });
}

void AddCommands::ShowMarg()
{
    const TreeNode* dish = DishBaseTree::dishNodeOf(ui_.trvBl->selected());
    if (!dish)
        return;
    // Should the reading fail, another dish's markup must not stay to be used and stored for this one.
    ui_.tMarg->clear();
    ui_.tMarg->setText(numberText(mMarg::Get_Margin(composer_.context, DishBaseTree::namesOf(dish))));
}

void AddCommands::storeMarkup()
{
    const TreeNode* dish = DishBaseTree::dishNodeOf(ui_.trvBl->selected());
    // A text that gives no number stores nothing, so the markup stored earlier stays.
    const std::optional<double> markup = parseNumber(ui_.tMarg->text());
    if (dish && markup)
        mMarg::Save_Margin(composer_.context, *markup, DishBaseTree::namesOf(dish));
}

void AddCommands::cmdAdd_Click()
{
    const TreeNode* place = ui_.trvMenu->selected();
    if (!place) {
        composer_.context.prompts.message("Необходимо выделить область вставки", Icon::information, "Меню");
        composer_.Button();
        return;
    }
    TreeNode* source = ui_.trvBl->selected();
    if (!source)
        return;
    // The variant comes from whichever node is selected in the menu tree, so a dish there serves
    // as well as a heading to say where the recipes go.
    const int variant = MenuTree::variantOf(place);
    const std::optional<int> point = ui_.cboReal->Get_Real_ID();
    if (!point)
        return;

    const HourGlass busy(composer_.context.status);
    // A node that leads to a dish adds that one dish. Any other node stands for a branch and adds
    // all the dishes found below it.
    if (TreeNode* dish = DishBaseTree::dishNodeOf(source))
        addDish(dish, {variant, *point});
    else
        Add_All_Rec_To_Menu(source, {variant, *point});
}

void AddCommands::addDish(TreeNode* dish, const Target& target)
{
    if (ui_.trvBl->selected() != dish) {
        // Selecting shows the stored markup, which must not replace one just typed.
        storeMarkup();
        ui_.trvBl->select(dish);
    }
    // Read after the selection above, so the box holds the markup of this very dish. A text that
    // is no number counts as 0.
    const Pick pick{DishBaseTree::namesOf(dish).Dish, parseNumber(ui_.tMarg->text()).value_or(0)};
    addFrom(dish->parent(), {pick}, target);
}

void AddCommands::Add_All_Rec_To_Menu(TreeNode* parent, const Target& target)
{
    // One unreadable collection does not stop the rest of its base.
    composer_.window.handler("Add_All_Rec_To_Menu", [&] { ui_.trvBl->open(parent); });
    // Asked after the opening, which may be what fills the node. A collection that could not be
    // read and has no children ends here as well.
    if (parent->childCount() == 0)
        return;
    parent->setExpanded(true);

    std::vector<Pick> picks;
    // A branch inside this one is added as soon as it is met, while the dishes directly below this
    // node wait until the loop ends. With dish A followed by a branch holding dish B, B enters the
    // menu before A.
    for (int index = 0; index < parent->childCount(); ++index) {
        TreeNode* child = parent->child(index);
        if (DishBaseTree::dishNodeOf(child)) {
            const mMarg::MarginKey names = DishBaseTree::namesOf(child);
            // The stored markup is used here and not the box, which shows the markup of a single
            // dish.
            picks.push_back({names.Dish, mMarg::Get_Margin(composer_.context, names)});
        } else {
            Add_All_Rec_To_Menu(child, target);
        }
    }
    // A node that holds nothing but branches is passed over, which spares a rebuild of the menu
    // tree.
    if (!picks.empty())
        addFrom(parent, picks, target);
}

void AddCommands::addFrom(TreeNode* collection, const std::vector<Pick>& picks, const Target& target)
{
    ui_.trvBl->open(collection);
    const std::optional<Collection> recipes = ui_.trvBl->collectionOf(collection);
    if (!recipes)
        return;
    // Checked before the first dish goes in, so the limit does not cut a collection in half: with
    // 9990 in the store, nine more pass and ten are refused. Collections of the same branch added
    // earlier stay in the menu.
    if (composer_.menu.storeSize() + std::ssize(picks) > maxDishes)
        throw Error(ErrorCode::overflow, QString("В меню не может быть больше %1 рецептур").arg(maxDishes));

    std::optional<int> lastDish;
    for (const Pick& pick : picks) {
        const DishOrder order{.Dish = pick.dish,
                              .RecipeTable = recipes->table,
                              .PortionYield = ui_.txtOut->text().isEmpty() ? "0" : ui_.txtOut->text(),
                              .MenuSlot = target.variant,
                              .IdReal = target.pointOfSale,
                              .Margin = pick.markup};
        // A dish that gives no number back leaves lastDish as it was, so the selection goes to the
        // last one that was really added.
        if (const std::optional<int> added =
                mMenu::Add_Bludo_To_Menu(composer_.context, composer_.menu, order))
            lastDish = added;
    }
    showAdded(lastDish);
}

void AddCommands::showAdded(std::optional<int> lastDish)
{
    // Kept as a key and not as a node, because showMenu generates the tree anew and the old node
    // may be gone.
    const QString place = ui_.trvMenu->selectedKey();
    composer_.showMenu();
    if (!lastDish) {
        // The point stays as the menu leaves it: an empty menu may still be made for another one.
        ui_.trvMenu->select(ui_.trvMenu->node(place));
        return;
    }
    ui_.trvMenu->selectDish(*lastDish);
    ui_.cboReal->setEnabled(false);
}

} // namespace orimanta
