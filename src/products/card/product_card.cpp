/*
 * Keeps one product on show and moves the card from one product to the next. current_ holds the
 * row and code of that product, and is empty while nothing is shown. Clicks, keys, menu commands
 * and the picker end in moveTo, which stores edited names, empties the card, highlights the line
 * and then loads names, losses and prices. Commands that step through the list get there by way of
 * its picked signal. Edits are written through cmdUpdate_Click, which reads the names back from
 * the table afterwards.
 */
#include "products/card/product_card.h"

#include "products/card/loss_grid.h"
#include "products/card/markup_grid.h"
#include "products/card/price_grid.h"
#include "products/card/product_list.h"
#include "products/card/product_picker.h"
#include "widgets/base_chooser.h"
#include "widgets/twips.h"
#include "widgets/type_ahead.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace orimanta {

frmProdNew::frmProdNew(Context& context)
    : ChildWindow(context, "frmProdNew", "Продукты", {9885, 6555}), products_(context),
      cmdAdd_(signButton("cmdAdd", "+", "добавить новый продукт")),
      cmdDel_(signButton("cmdDel", "-", "удалить выделенный продукт из базы")),
      lProds_(make<ProductList>("lProds")), lFind_(make<QLabel>("lFind")), names_(*this),
      sgrPrice_(new PriceGrid(*this)), sgrNac_(new MarkupGrid(*this)), sgrMeh_(new LossGrid(*this)),
      cPMe_(new Popup(*this, "cPMe"))
{
    layOut();
    // The menu must be filled before LoadProds runs, because that ends in Button, which looks the
    // menu items up by key.
    Load_Menu_Form();
    connectList();
    connectProduct();
    rememberPlacement();
    LoadProds();
    // LoadProds leaves no line selected, so the first product is shown here. With an empty list
    // this brings the message that there is no product.
    handler("Form_Load", [this] { moveTo(0); });
}

void frmProdNew::Load_Menu_Form()
{
    const auto add = [this](const QString& key, const QString& caption, Action run) {
        cPMe_->add({.caption = caption, .run = std::move(run), .key = key});
    };
    add("cmdSpis", "&Список", [this] { cmdSpis_Click(); });
    add("cmdFirst", "В &начало", [this] { cmdFirst_Click(); });
    add("cmdBack", "&Предыдущий", [this] { cmdBack_Click(); });
    add("cmdForw", "С&ледующий", [this] { cmdForw_Click(); });
    add("cmdEnd", "В &конец", [this] { cmdEnd_Click(); });
    cPMe_->addSeparator();
    add("cmdAdd", "&Добавить...", [this] { cmdAdd_Click(); });
    add("cmdDel", "&Удалить", [this] { cmdDel_Click(); });
    cPMe_->addSeparator();
    add("cmdUpdate", "&Запомнить", [this] { cmdUpdate_Click(); });
    cPMe_->attachTo(this);
}

void frmProdNew::connectList()
{
    new mFind(lProds_, lFind_);
    attachBasePopup(*this, lProds_, "cPBasePr", BaseKind::products);
    // moveTo highlights the line without a further picked signal, so this does not call itself
    // again.
    onEvent(lProds_, &ProductList::picked, "lProds_Click", [this](int row) { moveTo(row); });
    onKey(lProds_, {Qt::Key_Insert}, "cmdAdd_Click", [this] { cmdAdd_Click(); });
    onKey(lProds_, {Qt::Key_Delete}, "cmdDel_Click", [this] { cmdDel_Click(); });
    onCommand(cmdAdd_, &QPushButton::clicked, "cmdAdd_Click", [this] { cmdAdd_Click(); });
    onCommand(cmdDel_, &QPushButton::clicked, "cmdDel_Click", [this] { cmdDel_Click(); });

    // Ctrl+Up steps by -1 and Ctrl+Down by 1, wherever in the card the focus is. The number is
    // copied into the lambda, as the loop variable is gone when the key is pressed.
    for (const auto& [key, lines] : {std::pair{Qt::Key_Up, -1}, std::pair{Qt::Key_Down, 1}}) {
        auto* shortcut = new QShortcut(Qt::CTRL | key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        onCommand(shortcut, &QShortcut::activated, "Form_KeyDown", [this, by = lines] { lProds_->step(by); });
    }
}

void frmProdNew::connectProduct()
{
    // Button switches the item off again once names have been shown or stored.
    connect(&names_, &NameBoxes::changed, this, [this] { cPMe_->item("cmdUpdate")->setEnabled(true); });
    onEvent(&names_, &NameBoxes::left, "cmdUpdate_Click", [this] { cmdUpdate_Click(); });
    onEvent(this, &ChildWindow::closing, "cmdUpdate_Click", [this] { storeEditedNames(); });
    // The markup grid follows the supplier that the price grid reports, and needs the code of the
    // product on show to look up its rules.
    onEvent(sgrPrice_, &PriceGrid::basePriceChanged, "Show_Nac", [this](int supplierId) {
        if (current_)
            sgrNac_->Show_Nac(current_->code, supplierId);
    });
    onEvent(&context().bases, &BaseSwitcher::switched, "LoadProds", [this](BaseKind kind) { reload(kind); });
}

void frmProdNew::LoadProds()
{
    // The list is read before anything is cleared, so a failed read leaves the card as it was. The
    // caller has to select a line afterwards.
    const std::vector<ProductEntry> entries = products_.list();
    showNothing();
    lProds_->fill(entries);
}

void frmProdNew::reload(BaseKind kind)
{
    // A switch of the costing base leaves the product and its unsaved names alone, and only the
    // prices and markups are read again.
    if (kind == BaseKind::costing) {
        showPrices();
    } else if (kind == BaseKind::products) {
        storeEditedNames(); // still into the base that they were typed for
        // The card and the list are emptied before the new table is made. If that fails, no code
        // of the old base is left on show.
        showNothing();
        lProds_->fill({});
        products_ = ProductTable(context());
        LoadProds();
        moveTo(0);
    }
}

void frmProdNew::moveTo(int row)
{
    // This must come first, since showNothing drops both the typed names and the code they belong
    // to.
    storeEditedNames();
    showNothing();
    lProds_->highlight(row);
    // With 5 products, rows 0 to 4 are shown, while 5 or -1 brings the message. Row 0 of an empty
    // list, which the picker can send, also ends there.
    if (row >= 0 && row < lProds_->count())
        Show_Act_Prod(row);
    else
        context().prompts.message(noSuchProduct);
}

void frmProdNew::Show_Act_Prod(int row)
{
    const int code = lProds_->codeAt(row);
    // This throws when the product has gone. current_ is still empty then, so a later deletion or
    // update has no product to act on.
    names_.show(products_.names(code));
    // Button and showPrices both read current_, so it is set before them.
    current_ = {row, code};
    Button();
    sgrMeh_->showProduct({products_, code});
    showPrices();
}

void frmProdNew::showPrices()
{
    // The old markup rules go first; new ones come only with basePriceChanged from the price grid.
    sgrNac_->showNothing();
    if (current_)
        sgrPrice_->Show_Price(current_->code);
}

void frmProdNew::showNothing()
{
    // With current_ reset first, a basePriceChanged sent while the grids are cleared would load no
    // markups.
    current_.reset();
    names_.show(std::nullopt);
    sgrPrice_->clearRows();
    sgrNac_->showNothing();
    sgrMeh_->showNothing();
    Button();
}

void frmProdNew::Button()
{
    // Of 3 products, row 0 allows only the later ones, row 1 both directions and row 2 only the
    // earlier ones. Without a current product all four moves are off.
    const bool hasEarlier = current_ && current_->row > 0;
    const bool hasLater = current_ && current_->row < lProds_->count() - 1;
    cPMe_->item("cmdFirst")->setEnabled(hasEarlier);
    cPMe_->item("cmdBack")->setEnabled(hasEarlier);
    cPMe_->item("cmdForw")->setEnabled(hasLater);
    cPMe_->item("cmdEnd")->setEnabled(hasLater);
    cPMe_->item("cmdDel")->setEnabled(current_.has_value());
    cPMe_->item("cmdUpdate")->setEnabled(false);
}

void frmProdNew::cmdSpis_Click()
{
    // The picker works on the model of the list itself, so the row it gives can be passed to
    // moveTo unchanged. It deletes itself after use.
    auto* picker = new cboProd(lProds_->model(), this);
    onEvent(picker, &cboProd::chosen, "cboProd", [this](int row) { moveTo(row); });
    picker->showAt(frame()->mapToGlobal(QPoint(toPixels(170), toPixels(920))), lProds_->width());
}

void frmProdNew::cmdFirst_Click()
{
    moveTo(0);
}

void frmProdNew::cmdBack_Click()
{
    lProds_->step(-1);
}

void frmProdNew::cmdForw_Click()
{
    lProds_->step(1);
}

void frmProdNew::cmdEnd_Click()
{
    moveTo(lProds_->count() - 1);
}

void frmProdNew::cmdAdd_Click()
{
    storeEditedNames();
    const int code = products_.add(PriceTable(context()));
    // The list is read anew so that rowOf can find the line of the new code.
    LoadProds();
    moveTo(lProds_->rowOf(code));
    names_.startRenaming();
}

void frmProdNew::cmdDel_Click()
{
    storeEditedNames();
    if (!current_)
        return context().prompts.message(noSuchProduct);
    // A copy is needed because showNothing resets current_ before the line is taken out of the
    // list.
    const Current product = *current_;
    if (!context().prompts.question("Удалить продукт - '" + names_.names().fullName + "' ?"))
        return;
    // The table comes first: if the removal throws, the line stays in the list and the product on
    // the card.
    products_.remove(product.code);
    showNothing();
    lProds_->removeLine(product.row);
    moveTo(0);
}

void frmProdNew::cmdUpdate_Click()
{
    if (!current_)
        return;
    const Current product = *current_;
    std::vector<Error> refusals;
    try {
        refusals = products_.storeNames(product.code, names_.names());
    } catch (const Error&) {
        names_.revert(); // or the error box, taking the focus, would bring another attempt
        throw;
    }
    // The boxes are filled from the table, so a name that was refused goes back to its stored text
    // while the accepted one stays.
    names_.show(products_.names(product.code));
    lProds_->item(product.row)->setText(products_.entry(product.code).caption);
    Button();
    // The refusals are shown last, when the boxes hold stored names again and losing the focus has
    // nothing left to save.
    for (const Error& refusal : refusals)
        Base_Func_KV::Show_Err_Msg(context().prompts, refusal.description());
}

/// A failure is reported here, so that it does not hold the user on the product.
void frmProdNew::storeEditedNames()
{
    if (names_.isEdited())
        handler("cmdUpdate_Click", [this] { cmdUpdate_Click(); });
}

} // namespace orimanta
