/*
 * Changes a product's price, a dish's price or a dish's yield from the menu tree, by key or by a
 * call from elsewhere. The two dish commands share correctDish, which checks the selection and
 * finds the dish in the menu before it hands a store index to the matching ask method. The ask
 * methods prompt, check the answer, change the menu and then have the composer show it again. An
 * answer that is turned down leaves the menu as it was.
 */
#include "menu/correction_commands.h"

#include "menu/core/node_keys.h"
#include "menu/core/price_correction.h"
#include "menu/core/yield_change.h"
#include "recipes/dish_price.h"
#include "util/keys.h"
#include "util/regional.h"
#include "util/yields.h"

namespace orimanta {

CorrectionCommands::CorrectionCommands(Composer& composer)
    : composer_(composer), prompts_(composer.context.prompts), menu_(composer.menu),
      tree_(*composer.ui.trvMenu)
{
    composer.window.onKey(&tree_, {Qt::Key_Space}, "trvMenu_KeyDown", [this] { ReCalcOut(); });
    // With nothing selected, Return goes to the dish command, whose handler then reports the
    // missing selection.
    composer.window.onKey(&tree_, {Qt::Key_Return}, "trvMenu_KeyDown", [this] {
        if (tree_.isOnDishOrNothing())
            CorPrice();
        else
            Price_Prod_Correct();
    });
}

void CorrectionCommands::Price_Prod_Correct()
{
    // The kind of node is tested before the handler starts, so on another node the command ends
    // without a word.
    if (nodeKey::isPro(tree_.selectedKey()))
        composer_.window.handler("Price_Prod_Correct", [this] { askProductPrice(tree_.selected()); });
}

void CorrectionCommands::CorPrice()
{
    correctDish(
        "CorPrice", [this] { refuse("Рецептура не обнаружена в массиве!"); },
        &CorrectionCommands::askDishPrice);
}

void CorrectionCommands::ReCalcOut()
{
    correctDish(
        "ReCalcOut", [this] { prompts_.message("Не найдена рецептура в меню.", Icon::critical); },
        &CorrectionCommands::askYield);
}

void CorrectionCommands::correctDish(const QString& block, const std::function<void()>& notFound,
                                     void (CorrectionCommands::*correction)(int))
{
    if (!tree_.isOnDishOrNothing())
        return;
    // The lambda holds references to this call's parameters, so it has to run before correctDish
    // returns. The missing selection is thrown inside it, so that it is reported under the name in
    // block.
    composer_.window.handler(block, [&] {
        const TreeNode* dish = tree_.selected();
        if (!dish)
            throw Error(ErrorCode::objectNotSet, "Не выбрана рецептура!");
        // The tree can show a dish that the menu has lost, so the lookup must come before the
        // store index is used.
        if (composer_.lookUp(dish) != Composer::Lookup::found)
            return notFound();
        (this->*correction)(MenuTree::storeIndexOf(dish));
    });
}

void CorrectionCommands::askProductPrice(const TreeNode* product)
{
    // The product node gives both halves of the address: the store index of its dish and, as the
    // tail of its key, the item within that dish's lines.
    const MenuProdLine& line = menu_.productLines(MenuTree::storeIndexOf(product))
                                   .Item(Индексы::Get_Tail_Index(KeyedTree::keyOf(product)));
    const std::optional<int> point = composer_.ui.cboReal->Get_Real_ID();
    if (!point)
        return;
    const auto correction = ProductPriceCorrection::prepare(composer_.context, line, *point);
    if (!correction)
        return refuse("Продукт не найден в базе цен!");

    const auto answer =
        prompts_.input("Введите новую цену за " + correction->unitName(), "Корректировка цены в меню",
                       numberText(correction->currentPrice()), Answer::number);
    // A cancelled prompt is parsed as empty text here, whereas askDishPrice leaves quietly on an
    // empty answer.
    const std::optional<double> price = parseNumber(answer.value_or(QString()));
    if (!price)
        return refuse("Необходимо указать число!");
    if (*price == 0)
        return refuse("Не допускается значения 0");
    // Tested before apply, so an unchanged price causes neither a write to the costing base nor a
    // recomputation.
    if (correction->isCurrent(*price))
        return refuse("Значение не изменено!");

    correction->apply(*price, menu_);
    composer_.showMenu();
}

void CorrectionCommands::askDishPrice(int storeIndex)
{
    const Context& context = composer_.context;
    const double current =
        Function::Calc_Price_Bludo(context, menu_, storeIndex, menu_.dishAt(storeIndex).markup());
    const QString answer = prompts_
                               .input("Введите стоимость готового изделия:", "Корректировка цены",
                                      fixedText(current, 2), Answer::number)
                               .value_or(QString());
    if (answer.isEmpty())
        return;
    const std::optional<double> price = parseNumber(answer);
    if (!price)
        return refuse("Цена может быть указана только числом!");

    // The dish keeps a markup, not a price: the entered price is turned into the markup that
    // belongs to it, given the dish's product lines. The costing base is not touched.
    menu_.dishAt(storeIndex).setMarkup(markupForPrice(context, menu_.productLines(storeIndex), *price));
    composer_.showMenu();
    tree_.selectDish(storeIndex);
    tree_.setFocus();
}

void CorrectionCommands::askYield(int storeIndex)
{
    constexpr const char* wrongYield = "Ошибочный выход рецептуры!";
    if (menu_.productLines(storeIndex).empty())
        return;
    // changeYield divides by the present yield, so a dish whose yield adds up to 0 is turned away
    // before the prompt.
    const double current = Base_Func_KV::Sum_Out(menu_.dishAt(storeIndex).out);
    if (current == 0)
        return prompts_.message(wrongYield, Icon::critical);

    const auto answer =
        prompts_.input("Введите новый выход", programTitle, numberText(current), Answer::number);
    // The answer is read in the same way as a stored yield. A result of 0 ends the command
    // quietly, a negative one brings the error message.
    const double grams = Base_Func_KV::Sum_Out(answer.value_or(QString()));
    if (grams == 0)
        return;
    if (grams < 0)
        return prompts_.message(wrongYield, Icon::critical);

    changeYield(menu_, storeIndex, grams);
    composer_.showMenu();
}

void CorrectionCommands::refuse(const QString& reason)
{
    Base_Func_KV::Show_Err_Msg(prompts_, reason);
}

} // namespace orimanta
