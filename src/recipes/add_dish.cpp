/*
 * Costs one recipe and appends it to a menu variant as a finished dish. Add_Bludo_To_Menu drives a
 * DishDraft through its steps, and the menu is changed only by the last of them, moveInto. The
 * order matters: the header gives the yield and the scale for the product weights, the gross
 * weights give the costs, and the rounding needs the costed lines. Most steps run inside attempt,
 * which reports an Error and lets the next step go on.
 */
#include "recipes/add_dish.h"

#include "composition/composition_text.h"
#include "recipes/card_register.h"
#include "recipes/dish_lists.h"
#include "recipes/dish_price.h"
#include "recipes/pricing.h"
#include "recipes/recipe_reader.h"
#include "recipes/recipe_table.h"
#include "recipes/scale.h"
#include "recipes/seasonal_losses.h"
#include "util/option_values.h"
#include "util/yields.h"

#include <functional>
#include <set>

namespace orimanta {

namespace {

using Base_Func_KV::Show_Err_Msg;
using Base_Func_KV::Sum_Out;

constexpr const char* block = "Add_Bludo_To_Menu";

// An empty product name leaves out the line that would name the product.
void report(Prompts& prompts, const Error& error, const QString& product)
{
    const QString subject = product.isEmpty() ? QString() : "\nПродукт: " + product;
    Show_Err_Msg(prompts, "Ошибка выполнения функции. Описание:" + error.description() + subject, "mMenu",
                 block, error.number());
}

/// Reports the failure of the work, with the product that it concerns, and says whether it succeeded.
bool attempt(Prompts& prompts, const std::function<void()>& work, const QString& product = {})
{
    try {
        work();
        // Only Error is caught, so that a ProgramExit passes through to the caller.
        return true;
    } catch (const Error& error) {
        report(prompts, error, product);
        return false;
    }
}

/// A dish and its lines while they are costed, outside the menu. Without a header or products there is
/// no dish to add; every other step reports what fails in it and keeps the rest.
class DishDraft {
public:
    // The draft keeps references to the context and the order, so both must outlive it.
    DishDraft(const Context& context, const DishOrder& order)
        : context_(context), order_(order), table_(context, order.RecipeTable)
    {
    }

    bool readHeader();
    void describeComposition();
    bool readProducts();
    void priceProducts();
    void nameCollection();
    void correctForSeason();
    /// False when the register has run out of codes.
    bool registerCard();
    void roundPriceToRoubles();

    // Empties the draft by moving its dish and lines out, so nothing may use them afterwards.
    int moveInto(ComposedMenu& menu)
    {
        return menu.addDish(order_.MenuSlot, std::move(dish_), std::move(lines_)).storeIndex();
    }

private:
    void readProduct(const RecipeFields& fields);
    void replaceZeroGross(MenuProdLine& line) const;

    const Context& context_;
    const DishOrder& order_;
    // Initialised from context_, and so must be declared after it.
    Prompts& prompts_ = context_.prompts;
    RecipeTable table_;

    Scale scale_;
    MenuLine dish_;
    ProductLines lines_;
    // Counted from 1, as Item counts them.
    std::set<int> withoutNetWeight_; ///< positions of the lines whose net weight could not be read
};

bool DishDraft::readHeader()
{
    const db::RecordSet header = table_.topRows(order_.Dish);
    if (!header.onRow()) {
        prompts_.message("Ошибка в блюде.\nВозможно для данной рецептуры не указан выход");
        return false;
    }
    const RecipeFields fields = table_.fields(header);
    const QString ownYield = fields.Get_Fld_l2();
    // This yield becomes the base of the scale, so a recipe whose yield sums to 0 cannot be
    // converted to a portion.
    if (Sum_Out(ownYield) == 0) {
        Show_Err_Msg(prompts_, "Невозможно определить выход данной рецептуры", "frmMenu", block);
        return false;
    }

    dish_.FullName = dish_.ShortName = order_.Dish;
    dish_.out = Sum_Out(order_.PortionYield) == 0 ? ownYield : order_.PortionYield;
    dish_.setOrigin(order_.RecipeTable);
    dish_.setDishNumber(fields.Get_Fld_l3());
    dish_.setMarkup(order_.Margin);
    // An order for 250 from a recipe for 200 sets requested to 250 and base to 200. Without a
    // usable portion yield both are the recipe's own, and the weights keep their size.
    scale_ = {.requested = Sum_Out(dish_.out), .base = Sum_Out(ownYield)};
    return true;
}

// Needs the yield from readHeader. The text is set last, so a failure leaves the dish without it
// but does not stop the adding.
void DishDraft::describeComposition()
{
    attempt(prompts_, [&] {
        if (!isCompositionWanted(context_.settings))
            return;
        const RecipeRows rows =
            Команды_для_БД_блюд::Base_Bl_Read3(context_, order_.Dish, order_.RecipeTable, dish_.out);
        const HsNode sums = Блюдо_ХС::Summ_Rec_New(rows, prompts_);
        dish_.setCompositionText(Блюдо_ХС::Get_HS_Summary(context_.settings, sums));
    });
}

bool DishDraft::readProducts()
{
    for (const db::RecordSet& row : table_.productRows(order_.Dish))
        readProduct(table_.fields(row));
    if (lines_.empty())
        prompts_.message("В блюде нет продуктов!\nДобавление невозможно");
    return !lines_.empty();
}

void DishDraft::readProduct(const RecipeFields& fields)
{
    // The line joins the list before its weights are read, so a product with a faulty weight stays
    // in the dish.
    MenuProdLine& line = lines_.Add();
    line.setProductCodeText(fields.Get_Fld_l14());
    line.FullName = fields.Get_Fld_l21();
    line.ShortName = fields.Get_Fld_l20();
    line.setDishName(order_.Dish);
    line.out = dish_.out;

    // An absent weight is reported, not read as 0, which would cost the line nothing without a word.
    const auto grams = [&](const QString& field, const QString& kind) {
        const QString stored = fields.text(field);
        if (stored.isEmpty())
            throw Error(ErrorCode::invalidNull, "В рецептуре не указана масса " + kind + ".");
        return scale_(toRecipeNumber(stored));
    };
    const auto readGross = [&] { line.Brutto = grams("l17", "брутто"); };
    const auto readNet = [&] { line.Netto = grams("l18", "нетто"); };
    // Each weight has its own attempt, so that a missing gross weight does not keep the net weight
    // from being read.
    attempt(prompts_, readGross, line.FullName);
    if (!attempt(prompts_, readNet, line.FullName))
        withoutNetWeight_.insert(lines_.Count());
    // Has to follow both readings, because the net weight is what replaces a zero gross weight.
    if (line.Brutto == 0)
        replaceZeroGross(line);
}

void DishDraft::replaceZeroGross(MenuProdLine& line) const
{
    Show_Err_Msg(prompts_, "Для компонента:" + line.FullName +
                               "\nзакладка по брутто равна нулю, калькуляция невозможна!");
    if (line.Netto != 0) {
        line.Brutto = line.Netto;
        prompts_.message("Масса брутто приравнена к массе нетто!", Icon::information);
    }
}

// Sets the cost of each line to price times gross weight. A product that fails is noted and
// skipped, and the others are still priced.
void DishDraft::priceProducts()
{
    std::vector<std::pair<Error, QString>> failures;
    const auto priceLines = [&] {
        const ProductPricer pricer(context_, {.IdReal = order_.IdReal});
        for (MenuProdLine& line : lines_) {
            try {
                line.setCost(withoutOverflow(pricer.price(line.productCode()) * line.Brutto));
            } catch (const Error& error) {
                failures.emplace_back(error, line.FullName);
            }
        }
    };
    // This outer attempt covers what concerns no single product, such as a failure to set up the
    // pricer.
    attempt(prompts_, [&] { context_.costingBase().reading(priceLines); });
    // Only now, so that the base is not locked while a box waits.
    for (const auto& [error, product] : failures)
        report(prompts_, error, product);
}

void DishDraft::nameCollection()
{
    // The table's name stands in when the lookup fails.
    QString name = order_.RecipeTable;
    attempt(prompts_, [&] { name = Nexter::Get_Base_Name_By_Table(context_, order_.RecipeTable); });
    for (MenuProdLine& line : lines_)
        line.setCollection(name);
}

void DishDraft::correctForSeason()
{
    for (int position = 1; position <= lines_.Count(); ++position) {
        MenuProdLine& line = lines_.Item(position);
        const auto correct = [&] { applySeasonalLosses(context_, line); };
        // Lines whose net weight could not be read are left uncorrected. The failure has already
        // been reported.
        if (!withoutNetWeight_.contains(position))
            attempt(prompts_, correct, line.FullName);
    }
}

bool DishDraft::registerCard()
{
    CardRegistration card;
    if (!order_.RegisterCard ||
        !attempt(prompts_, [&] { card = mMenu::Register_Calc_Card(context_, order_.Dish); }))
        return true;

    // A register code above maxRegisterCode comes back as 0: 32000 is still passed on, 32001 is
    // not.
    if (card.registerCode == 0) {
        // The first line exists, because readProducts turns away a dish without products. It alone
        // receives the card and costing numbers here.
        lines_.Item(1).setRegistration(card);
        Show_Err_Msg(prompts_, "Индексы калькуляционных карт переполнились!\n"
                               "Необходимо очистить таблицу Реестр_Калькуляций (стереть все записи), "
                               "затем сжать и восстановить базу");
        return false;
    }
    for (MenuProdLine& line : lines_)
        line.setRegistration(card);
    return true;
}

// Works backwards from the price: a sale price is made whole, and the dish gets the markup that
// leads to it. The stored percentage may therefore differ from the one ordered.
void DishDraft::roundPriceToRoubles()
{
    attempt(prompts_, [&] {
        if (wholeValue(context_.settings, option::bLongPrice) != 1)
            return;
        const int roubles = toWhole(salePrice(context_, lines_, dish_.markup()));
        dish_.setMarkup(markupForPrice(context_, lines_, roubles));
    });
}

} // namespace

std::optional<int> mMenu::Add_Bludo_To_Menu(const Context& context, ComposedMenu& menu,
                                            const DishOrder& order)
{
    std::optional<int> storeIndex;
    // Any Error that escapes a step ends here, before storeIndex is set, so the caller gets no
    // value.
    attempt(context.prompts, [&] {
        menu.dishes(order.MenuSlot); // a wrong variant must fail before it uses up a card number
        DishDraft draft(context, order);
        if (!draft.readHeader())
            return;
        draft.describeComposition();
        if (!draft.readProducts())
            return;
        draft.priceProducts();
        draft.nameCollection();
        draft.correctForSeason();
        // Registering adds a row to the register, so it waits until the recipe has proved to have
        // a yield and products. When the codes have run out, only the rounding is skipped and the
        // dish is still added.
        if (draft.registerCard())
            draft.roundPriceToRoubles();
        storeIndex = draft.moveInto(menu);
    });
    return storeIndex;
}

} // namespace orimanta
