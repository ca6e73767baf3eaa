/*
 * Costs a single dish by adding it to a temporary menu and passing its product lines to costDish.
 * Listing collections and dishes and adding the dish go through onOwnBase, which attaches the file
 * and the base noted in the constructor; the costing itself uses the ordinary context.
 */
#include "reports/preliminary_costing.h"

#include "recipes/add_dish.h"
#include "util/regional.h"

namespace orimanta::reports {
namespace {

int wholeGramsPerUnit(const Settings& settings, Problems& problems)
{
    int grams = 0;
    problems.attempt(
        [&] {
            grams = toWhole(readGramsPerUnit(settings, problems));
            // Thrown inside attempt, so that it is recorded under the name of the setting. The
            // factor 1 then keeps costDish from dividing by zero.
            if (grams == 0)
                throw Error(ErrorCode::divisionByZero, "значение округляется до нуля");
        },
        "Настройка dKoefPrice");
    return grams == 0 ? 1 : grams;
}

} // namespace

PreliminaryCosting::PreliminaryCosting(const Context& context)
    : context_(context), file_(context.connections.fileOf(db::ConnSlot::dishes)), base_(context.dishBase())
{
}

template <class Work>
auto PreliminaryCosting::onOwnBase(Work work) const
{
    db::Connections connections = context_.connections;
    connections.attach(db::ConnSlot::dishes, file_, base_);
    // The Context is a temporary around local connections, so the work must not keep a reference
    // to it.
    return work(Context{context_.settings, context_.config, connections, context_.bases, context_.pieces,
                        context_.MenuTypes, context_.prompts, context_.status, context_.clock});
}

std::vector<mDi::Node> PreliminaryCosting::collections() const
{
    return onOwnBase(mDi::Fill_Bases_Tree);
}

std::vector<mDi::Node> PreliminaryCosting::dishes(const mDi::Node& collection) const
{
    return onOwnBase([&](const Context& context) { return mDi::trShowDishes(context, collection.key); });
}

std::optional<DishCosting> PreliminaryCosting::cost(const mDi::Node& dish, const QString& yield,
                                                    int pointOfSale, Problems& problems) const
{
    ComposedMenu menu(QStringList{dish.recipe});
    const DishOrder order{
        .Dish = dish.recipe, .RecipeTable = dish.table, .PortionYield = yield, .IdReal = pointOfSale};
    const std::optional<int> added =
        onOwnBase([&](const Context& context) { return mMenu::Add_Bludo_To_Menu(context, menu, order); });
    if (!added)
        return std::nullopt;

    // Markup and starting cost stay 0: the totals have no markup row and rest on the products
    // alone.
    CostingTerms terms;
    terms.gramsPerUnit = wholeGramsPerUnit(context_.settings, problems);
    return costDish(context_, menu.productLines(*added), terms, problems);
}

} // namespace orimanta::reports
