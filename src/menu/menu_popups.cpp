/*
 * Builds the two context menus of the composer window and links their items to the edit, storage
 * and correction commands and to the reports. The constructor builds both once. The actions read
 * the date, the point of sale and the selection when they run, so they work with what the window
 * shows at that moment. The item keys also serve to find items again when their enabled state is
 * set.
 */
#include "menu/menu_popups.h"

#include "menu/core/node_keys.h"
#include "reports/blank/blank_commands.h"
#include "reports/card/card_commands.h"
#include "reports/statement/statement_commands.h"

namespace orimanta {

namespace {

constexpr const char* exportHelp = "Экспорт меню";

PopupItem excelItem(Action run, const QString& key = {})
{
    // The values follow the field order caption, action, help, key. The key may stay empty where
    // nobody looks the item up.
    return {"&Excel", std::move(run), "в Excel", key};
}

// Has no action and is disabled, so it appears in the export submenus without doing anything.
PopupItem wordItem()
{
    return {.caption = "&Word", .help = "в Word", .enabled = false};
}

} // namespace

MenuPopups::MenuPopups(Composer& composer, const ReportContext& reports, StorageCommands& storage,
                       EditCommands& edits, CorrectionCommands& corrections)
    : composer_(composer), menu_(composer.menu), tree_(*composer.ui.trvMenu), reports_(reports),
      storage_(storage), edits_(edits), corrections_(corrections)
{
    // The actions built here capture this, so the object must stay in place and outlive the
    // popups.
    Load_Menu_Prods();
    Load_Menu_Menu();
}

void MenuPopups::Load_Menu_Prods()
{
    auto* popup = new Popup(composer_.window, "cPProds");
    const auto cPProds_Click = [this] { reports::writeOffMenu(composer_.context, menu_, composer_.date()); };
    QAction* item = popup->add({.caption = "&Сохранить в учете", .run = cPProds_Click, .key = "AddInCalc"});
    popup->attachTo(composer_.ui.lProds, [this, item] {
        // Set from the list as it is when the callback runs: with no portions there is nothing to
        // write off.
        item->setEnabled(composer_.ui.lProds->topLevelItemCount() > 0);
        return true;
    });
}

void MenuPopups::Load_Menu_Menu()
{
    auto* popup = new Popup(composer_.window, "cPMenu");
    addMenuItems(*popup);
    popup->addSeparator();
    addCardItems(*popup);
    popup->addSeparator();
    addSelectionItems(*popup);
    // The keys must match those given in addSelectionItems. The conditions repeat the tests that
    // the correction commands make themselves, so an item is not offered where its command would
    // do nothing. With no node selected the two dish items stay enabled, and their commands report
    // the missing selection.
    popup->attachTo(&tree_, [this, popup] {
        popup->item("Price_Prod_Correct")->setEnabled(nodeKey::isPro(tree_.selectedKey()));
        popup->item("CorPrice")->setEnabled(tree_.isOnDishOrNothing());
        popup->item("ReCalcOut")->setEnabled(tree_.isOnDishOrNothing());
        return true;
    });
}

void MenuPopups::addMenuItems(Popup& popup)
{
    // Unlike the export to one file below, this one also calls the composer's Button afterwards.
    const auto blanks = [this] {
        reports::Export_Menu_To_Excel(reports_, menu_, composer_.date(), point());
        composer_.Button();
    };
    const auto oneBlank = [this] {
        reports::Export_All_Menu_In_One_File(reports_, menu_, composer_.date(), point());
    };

    popup.add({"&Сохранить", [this] { storage_.Save_All_Menus(); }, "Сохранить меню в базу"});
    QMenu* exports = popup.addSubmenu({.caption = "&Экспорт меню", .help = exportHelp});
    popup.add(excelItem(blanks), exports);
    popup.add(wordItem(), exports);
    popup.add({.caption = "&в один бланк", .run = oneBlank, .key = "exp_one_file"}, exports);
    popup.add(
        {"&Очистить", [this] { edits_.cmdClear_Click(true); }, "Очистить составленное меню", "Clear_menu"});
}

void MenuPopups::addCardItems(Popup& popup)
{
    const auto selected = [this] {
        reports::Calc_Prev(reports_, menu_, composer_.date(), tree_.selection());
    };
    // This and the next action run the same report for the whole menu. The last argument decides
    // between separate output and one book.
    const auto separate = [this] { reports::Calc_Prev_All(reports_, menu_, composer_.date(), false); };
    const auto inOneBook = [this] { reports::Calc_Prev_All(reports_, menu_, composer_.date(), true); };
    const auto inFolder = [this] { reports::CalcAllInFolder(reports_, menu_, composer_.date()); };

    QMenu* some = popup.addSubmenu({.caption = "&Экспорт калькуляции", .help = exportHelp});
    popup.add(excelItem(selected), some);
    popup.add(wordItem(), some);

    QMenu* all =
        popup.addSubmenu({.caption = "Экспорт &всей калькуляции", .help = exportHelp, .key = "CalcAll"});
    popup.add(excelItem(separate, "CalcAllExcel"), all);
    popup.add({"&в Excel (одна книга)", inOneBook, "в Excel (одна книга)", "CalcAllInOneBook"}, all);
    popup.add(wordItem(), all);
    popup.add({"&в папку", inFolder, "в папку", "CalcAllInFld"}, all);
}

void MenuPopups::addSelectionItems(Popup& popup)
{
    // This action and the one for selected products pass on the tree's selection, while
    // allProducts takes the whole menu.
    const auto blank = [this] {
        reports::Preview_Select_Menu(reports_, menu_, composer_.date(), point(), tree_.selection());
    };
    const auto allProducts = [this] { reports::CalcVedProd(reports_, menu_, composer_.date()); };
    const auto products = [this] {
        reports::Preview_Select_Menu_Prods(reports_, menu_, composer_.date(), tree_.selection());
    };
    // Captures popup by reference, which is fine because add is called only within this method.
    // The actions it stores capture this instead.
    const auto add = [&popup](const QString& caption, const QString& key, Action run) {
        popup.add({.caption = caption, .run = std::move(run), .key = key});
    };

    add("Корректировка цены", "CorPrice", [this] { corrections_.CorPrice(); });
    QMenu* exports =
        popup.addSubmenu({.caption = "&Экспорт выбранного меню", .help = exportHelp, .key = "SelMenu"});
    popup.add(excelItem(blank, "SelMenuEx"), exports);
    popup.addSeparator();
    add("Исправление цены продукта", "Price_Prod_Correct", [this] { corrections_.Price_Prod_Correct(); });
    add("Расчет продуктов", "GetVed", allProducts);
    add("Расчет продуктов выбранного меню", "GetVedSel", products);
    popup.addSeparator();
    add("Изменение выхода", "ReCalcOut", [this] { corrections_.ReCalcOut(); });
}

// An empty choice is passed on to the exports as no value, whereas askProductPrice stops without a
// point of sale.
std::optional<int> MenuPopups::point() const
{
    return composer_.ui.cboReal->shownId();
}

} // namespace orimanta
