/*
 * Edits the processing losses of one product in a grid of names and figures, with a check box for
 * seasonal products. The product's LossTable holds the data: adding, deleting and the check box
 * write to it and read everything back through Show_Meh(), while a cell edit writes first and then
 * sets just its own cell. The table stores retentions, which scale_ converts to the figures shown
 * and back again. The kind read last decides which commands and editors apply. Show_Meh() needs a
 * product, so showProduct() has to come first.
 */
#include "products/card/loss_grid.h"

#include "products/card/cells.h"
#include "widgets/grid_layout.h"
#include "widgets/popup.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>

namespace orimanta {

LossGrid::LossGrid(ChildWindow& window)
    : Grid(window, "sgrMeh"), chkSez_(window.make<QCheckBox>("chkSez", "Се&зонный продукт")),
      scale_(window.context().settings)
{
    setToolTip("список вариантов потерь при механической обработке продукта");
    Form_SGR();
    Load_Menu_Meh();
    window.onKey(this, {Qt::Key_Delete, Qt::Key_Backspace}, "Del_Meh_Obr", [this] { Del_Meh_Obr(); });
    window.onEvent(chkSez_, &QCheckBox::toggled, "chkSez_Click",
                   [this](bool seasonal) { chkSez_Click(seasonal); });
}

void LossGrid::Form_SGR()
{
    addColumn({.key = "nam01", .header = "Обработка", .width = 150});
    addColumn(cells::amountColumn("pot01", scale_.header()));
    // The grid has the narrowest share of the card, and its values must not end up out of sight.
    setMinimumWidth(horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth());
    SGrid_Function::keepWidths(*this, "pcl");

    // Names can be edited only when the product has variants of its own; the value column has no
    // such condition.
    setEditor(nameColumn, {.name = "txtEdit2",
                           .canEdit = [this](int) { return kind_ == Losses::Kind::variants; },
                           .commit = [this](int row, const CellValue& name) { storeName(row, name.text); }});
    setEditor(valueColumn,
              {.name = "txtEdit2",
               .typing = Typing::number,
               .commit = [this](int row, const CellValue& value) { storeValue(row, value.text); }});
}

void LossGrid::Load_Menu_Meh()
{
    auto* popup = new Popup(owner(), "cPMeh");
    popup->add({"&Добавить", [this] { Meh_Obr_Add(); }, "Добавление механической обработки"});
    QAction* remove = popup->add({"&Удалить", [this] { Del_Meh_Obr(); }, "Удаление механической обработки"});
    QAction* makeDefault = popup->add(
        {"&По-умолчанию", [this] { Def_Meh_Obr(); }, "Установка механической обработки по-умолчанию"});
    // Deleting and setting a default need existing variants. Adding does not, so its item is not
    // switched here.
    popup->attachTo(this, [this, remove, makeDefault] {
        for (QAction* item : {remove, makeDefault})
            item->setEnabled(kind_ == Losses::Kind::variants);
        return takesVariants();
    });
}

void LossGrid::showProduct(LossTable product)
{
    product_ = std::move(product);
    // Has to be read before Show_Meh() sets the box for the new product, or the comparison below
    // would never find a difference.
    const bool wasSeasonal = chkSez_->isChecked();
    Show_Meh();
    // Any change of the box is stored, which gives a product without the flag a 0. A failure is
    // reported here, so that the rest of the product is still shown.
    if (chkSez_->isChecked() != wasSeasonal)
        owner().handler("chkSez_Click", [&] { product_->storeSeasonal(!wasSeasonal); });
}

// Dropping the product also makes the box's handler stop before it stores anything.
void LossGrid::showNothing()
{
    product_.reset();
    clearRows();
}

void LossGrid::Show_Meh()
{
    clearRows();
    const Losses losses = product_->read();
    // showSeasonal() depends on kind_ and the figures depend on scale_, so both are renewed before
    // the rows are filled.
    kind_ = losses.kind;
    showSeasonal();
    showScale();
    for (const Losses::Line& line : losses.lines) {
        // The row carries its slot, by which later edits address the table; row numbers shift when
        // variants come and go.
        const int row = addRow(line.slot);
        setText(row, nameColumn, line.name);
        cells::showAmount(*this, row, valueColumn, scale_.shown(line.retention));
    }
}

void LossGrid::showScale()
{
    // Built again from the settings on each display, so a changed setting takes effect with the
    // next product or reload.
    scale_ = LossScale(owner().context().settings);
    if (horizontalHeaderItem(valueColumn)->text() == scale_.header())
        return;
    horizontalHeaderItem(valueColumn)->setText(scale_.header());
    fitColumn(valueColumn, columnWidth(valueColumn));
}

void LossGrid::showSeasonal()
{
    // Without the blocker, setChecked() would emit toggled and run chkSez_Click() again, storing a
    // value that was only meant to be shown.
    const QSignalBlocker quiet(chkSez_);
    chkSez_->setChecked(kind_ == Losses::Kind::seasonal);
}

// Puts the box back, stores the new state and lets Show_Meh() set the box from what was read. If
// storing throws, the box therefore still shows the old state.
void LossGrid::chkSez_Click(bool seasonal)
{
    showSeasonal(); // the box changes only once the base has
    if (!product_)
        return;
    product_->storeSeasonal(seasonal);
    Show_Meh();
}

void LossGrid::Meh_Obr_Add()
{
    if (!takesVariants())
        return;
    const std::optional<int> slot = product_->addVariant();
    // No slot comes back when all the places are taken; nothing has been added then.
    if (!slot)
        return inform("Максимально может быть 12 вариантов.\nУдалите предыдующие варианты");
    Show_Meh();
    // The new row is found by its slot, as it need not be the last one.
    for (int row = 0; row < rowCount(); ++row) {
        if (slotOf(row) == slot)
            setText(row, valueColumn, "100");
    }
    setFocus();
}

// The Delete and Backspace keys come here without passing the popup, so its conditions are tested
// again.
void LossGrid::Del_Meh_Obr()
{
    if (!takesVariants())
        return;
    if (kind_ == Losses::Kind::standard)
        return inform("Удалить единственную обработку невозможно\n");
    if (const std::optional<int> row = selectedRow()) {
        product_->removeVariant(slotOf(*row));
        Show_Meh();
    }
    setFocus();
}

// The grid has no column for the default, so the rows are not read again.
void LossGrid::Def_Meh_Obr()
{
    if (const std::optional<int> row = selectedRow())
        product_->makeDefault(slotOf(*row));
    setFocus();
}

void LossGrid::storeName(int row, const QString& name)
{
    // A slot without a name is no variant, so it would vanish from the grid.
    if (name.trimmed().isEmpty())
        return inform("Укажите название обработки!");
    // The table is written before the cell, so an exception leaves the old name on show.
    product_->storeName(slotOf(row), name);
    setText(row, nameColumn, name);
}

// The figure has to pass twice: first as a number not below zero, then through the scale, which
// gives no retention for a figure that would mean a zero yield.
void LossGrid::storeValue(int row, const QString& typed)
{
    const std::optional<double> figure = cells::parseUnsigned(typed);
    if (!figure)
        return inform(numberWanted);
    const std::optional<double> retention = scale_.retention(*figure);
    if (!retention)
        return inform("Выход не может быть равен нулю!");
    product_->storeRetention(slotOf(row), *retention);
    // The cell keeps the text as typed instead of converting the retention back, so rounding
    // cannot change what the user entered.
    setText(row, valueColumn, typed);
}

void LossGrid::inform(const QString& text) const
{
    owner().context().prompts.message(text, Icon::information, "Механическая обработка");
}

} // namespace orimanta
