/*
 * Turns the dishes of a composed menu into workbooks with costing cards, which are shown or saved
 * to a folder. The three commands check their own input and hand exportCards a callback; it checks
 * the menu and the template, builds a CardExport inside runExport, runs the callback on it and
 * then calls finish. The cards of one command share an application, a problem list and a
 * completeness flag. CalcAllInFolder announces success only if that flag has survived to the end.
 */
#include "reports/card/card_commands.h"

#include "reports/card/card_file_names.h"
#include "reports/card/costing_card.h"
#include "reports/templates.h"
#include "sheet/office.h"
#include "util/paths.h"

#include <QFileInfo>

namespace orimanta::reports {
namespace {

/// The cards of one command, in an application of their own.
class CardExport {
public:
    CardExport(const ReportContext& reports, const ComposedMenu& menu, QDate date, QString templatePath)
        : context_(reports.context), menu_(menu), date_(date), templatePath_(std::move(templatePath)),
          card_(context_, problems_), application_(Команды_для_БД_блюд::Create_Excel(reports.office))
    {
    }

    /// A new workbook with the card; none for a dish without products.
    sheet::Workbook* open(const MenuLine& dish, const QString& recipeNumber = {})
    {
        const ProductLines& lines = menu_.productLines(dish);
        // The card takes its heading from the first product line, so a dish without lines cannot
        // have one. It becomes a problem in the list, and the loops of the callers go on with the
        // next dish.
        if (lines.empty()) {
            problems_.add("В рецептуре: " + dish.FullName + " нет продуктов!");
            complete_ = false;
            return nullptr;
        }
        context_.status.Show_Status("Экспорт: " + dish.FullName);
        sheet::Workbook& workbook = application_->openTemplate(templatePath_);
        // The right side of &= runs whatever the flag holds, so a card is still filled after an
        // earlier one has failed, and a later success cannot set the flag back to true.
        complete_ &= card_.Preview_Calc(workbook.sheet(), lines, date_, dish.markup(), recipeNumber);
        return &workbook;
    }

    /// The first card makes the workbook and each later one goes to its front.
    void openInOneBook(const colRation& dishes)
    {
        // Stays null until a dish has products, so a dish skipped at the start leaves the making
        // of the book to the next one.
        sheet::Workbook* book = nullptr;
        for (const MenuLine& dish : dishes) {
            sheet::Workbook* card = open(dish);
            if (!card)
                continue;
            if (book) {
                // The sheet must be copied before its own workbook is closed. As each copy goes to
                // the front, dishes A, B and C end up in the order C, B, A.
                book->copySheetToFront(*card, dish.FullName);
                application_->close(*card);
            } else {
                book = card;
                book->nameSheet(dish.FullName);
            }
        }
    }

    void save(const MenuLine& dish, const QString& folder)
    {
        if (sheet::Workbook* card = open(dish)) {
            // A failed save becomes a problem and clears the flag, but does not leave the method:
            // the workbook is still closed and the next dish gets its turn.
            complete_ &= problems_.attempt([&] { card->saveAs(folder + fileNames_.take(dish.FullName)); });
            application_->close(*card);
        }
    }

    /// Every dish so far has its card, with a price, and no file has failed.
    bool isComplete() const { return complete_; }

    /// The problems come first, or the workbooks would cover their box.
    void finish()
    {
        problems_.report(context_.prompts);
        application_->show();
    }

private:
    const Context& context_;
    const ComposedMenu& menu_;
    QDate date_;
    QString templatePath_;
    // Must stay declared above card_. Members are built in this order, and the constructor of
    // card_ already adds bad settings to the list and keeps a reference to it.
    Problems problems_;
    CostingCard card_;
    CardFileNames fileNames_;
    std::unique_ptr<sheet::Application> application_;
    // Goes from true to false and not back: on a dish without products, a card without a price or
    // a failed save.
    bool complete_ = true;
};

/// False when the export has not come to its end or is not complete, of which the user has been told.
bool exportCards(const ReportContext& reports, const ComposedMenu& menu, QDate date,
                 const std::function<void(CardExport&)>& work)
{
    const Context& context = reports.context;
    if (!menu.hasDishes()) {
        reportEmptyMenu(context.prompts);
        return false;
    }
    const QString templatePath = context.config.templatePath(Шаблоны::costingCard);
    // Checked before runExport, so that a missing template costs one message and no application is
    // created for it.
    if (!QFileInfo(templatePath).isFile()) {
        Base_Func_KV::Show_Err_Msg(context.prompts, "Нет шаблона калькуляции", "frmMenu", "Preview_Calc");
        return false;
    }
    // Set only by the last line of the callback. An export that breaks off earlier therefore
    // counts as incomplete.
    bool complete = false;
    runExport(context, [&] {
        CardExport cards(reports, menu, date, templatePath);
        work(cards);
        cards.finish();
        complete = cards.isComplete();
    });
    return complete;
}

/// The selected dish, or all those of the selected variant.
std::vector<const MenuLine*> selectedDishes(const ComposedMenu& menu, const MenuSelection& selection)
{
    std::vector<const MenuLine*> dishes;
    // Variants count from 1. A selection that still has its default variant 0 gives an empty list
    // here and does not reach menu.dishes().
    if (selection.variant < 1 || selection.variant > menu.variantCount())
        return dishes;
    for (const MenuLine& dish : menu.dishes(selection.variant)) {
        // A selected variant takes each of its dishes; otherwise the store index decides.
        // Calc_Prev has turned groups and products away before this.
        if (selection.kind == MenuSelection::Kind::variant || dish.storeIndex() == selection.storeIndex)
            dishes.push_back(&dish);
    }
    return dishes;
}

} // namespace

void Calc_Prev(const ReportContext& reports, const ComposedMenu& menu, QDate date,
               const MenuSelection& selection)
{
    using enum MenuSelection::Kind;
    Prompts& prompts = reports.context.prompts;
    if (selection.kind == product)
        return;
    if (selection.kind == group) {
        prompts.message("Просмотр группы недоступен");
        return;
    }

    const auto dishes = selectedDishes(menu, selection);
    if (dishes.empty()) {
        // An empty variant passes silently here. The message is for a selection of nothing, or of
        // a dish that the menu does not hold.
        if (selection.kind != variant)
            prompts.message("Необходимо выделить рецептуры", Icon::information, "Меню");
        return;
    }
    // Only this command passes the dish number on to the card's sRask cell; the other two leave it
    // empty.
    exportCards(reports, menu, date, [&](CardExport& cards) {
        for (const MenuLine* selected : dishes)
            cards.open(*selected, selected->dishNumber());
    });
}

void Calc_Prev_All(const ReportContext& reports, const ComposedMenu& menu, QDate date, bool bInOneBook)
{
    exportCards(reports, menu, date, [&](CardExport& cards) {
        for (int variant = 1; variant <= menu.variantCount(); ++variant) {
            // One call for each variant gives each its own book. A variant in which no dish has
            // products gets none.
            if (bInOneBook) {
                cards.openInOneBook(menu.dishes(variant));
                continue;
            }
            for (const MenuLine& dish : menu.dishes(variant))
                cards.open(dish);
        }
    });
}

void CalcAllInFolder(const ReportContext& reports, const ComposedMenu& menu, QDate date)
{
    Prompts& prompts = reports.context.prompts;
    QString folder = prompts.Browse_For_Folder("Выберите папку для сохранения всех калькуляционных карт");
    if (folder.isEmpty())
        return;
    // Tested before the export, so that no card is costed for a folder that cannot take it.
    if (!Base_Func_KV::Is_Folder_Writable(folder)) {
        prompts.message("Нет доступа к папке: " + folder, Icon::critical);
        return;
    }

    // One CardExport serves all variants, and so does its list of taken file names: a dish "Борщ"
    // in two variants is saved as "Борщ.xls" and "Борщ (2).xls".
    const bool allSaved = exportCards(reports, menu, date, [&](CardExport& cards) {
        for (int variant = 1; variant <= menu.variantCount(); ++variant) {
            for (const MenuLine& dish : menu.dishes(variant))
                cards.save(dish, folder);
        }
    });
    // A card without a price also withholds this message, even though its file has been saved. The
    // user has then seen the problems from finish instead.
    if (allSaved) {
        prompts.message("Карты сохранены в папку!", Icon::information);
        reports.showFolder(folder);
    }
}

} // namespace orimanta::reports
