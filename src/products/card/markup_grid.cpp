/*
 * Lists a product's markups by point of sale and lets the user add, change and delete them.
 * Show_Nac() sets the product and supplier, and refill() then reads the rows into markups_ and the
 * grid in the same order, so a grid row number is also an index into markups_. Rows past the end
 * of markups_ are blank lines not stored yet. An edit is written to the table first, and a
 * successful one ends in refill(), which also drops blank lines.
 */
#include "products/card/markup_grid.h"

#include "products/card/cells.h"
#include "util/regional.h"
#include "widgets/grid_layout.h"
#include "widgets/popup.h"

namespace orimanta {

MarkupGrid::MarkupGrid(ChildWindow& window) : Grid(window, "sgrNac")
{
    setToolTip("список правил наценки для разных мест реализации");
    Form_SGR();
    addEditors();
    Load_Menu_Nac();
    // The keys delete at once; only the menu entry goes through the question in askAndDelete().
    window.onKey(this, {Qt::Key_Delete, Qt::Key_Backspace}, "Nac_Del", [this] { Nac_Del(); });
}

void MarkupGrid::Form_SGR()
{
    addColumn({.key = "nam01", .header = "Место реализации", .width = 150});
    addColumn(cells::amountColumn("nac01", "Наценка, %"));
    addColumn(cells::amountColumn("prc01", "Цена"));
    SGrid_Function::keepWidths(*this, "ncl");
    owner().onEvent(this, &Grid::columnOrderChanged, "Save_Col_Order",
                    [this] { SGrid_Function::Save_Col_Order(*this); });
}

void MarkupGrid::addEditors()
{
    const auto points = [this](int row) { return pointsFor(row); };
    // The point is committed by its key, while the two number columns hand over the typed text for
    // parsing.
    const auto point = [this](int row, const CellValue& value) { storePoint(row, value.id.toInt()); };
    const auto percent = [this](int row, const CellValue& value) { storePercent(row, value.text); };
    const auto price = [this](int row, const CellValue& value) { storePrice(row, value.text); };
    setEditor(pointColumn, {.name = "cboEdit", .choices = points, .commit = point});
    setEditor(percentColumn, {.name = "txtEdit", .typing = Typing::signedNumber, .commit = percent});
    setEditor(priceColumn, {.name = "txtEdit", .typing = Typing::signedNumber, .commit = price});
}

void MarkupGrid::Load_Menu_Nac()
{
    auto* popup = new Popup(owner(), "cPNac");
    popup->add({"&Добавить", [this] { Nac_Add(); }});
    QAction* remove = popup->add({"&Удалить", [this] { askAndDelete(); }});
    popup->attachTo(this, [this, remove] {
        remove->setEnabled(selectedRow().has_value());
        return product_.has_value();
    });
}

void MarkupGrid::Show_Nac(int lngKod, int supplierId)
{
    product_.emplace(owner().context(), lngKod);
    supplierId_ = supplierId;
    refill();
}

void MarkupGrid::showNothing()
{
    product_.reset();
    markups_.clear();
    clearRows();
}

void MarkupGrid::refill()
{
    // The selection is kept as a row number, so after a deletion it falls on the row that moved
    // up. If the last row was deleted, the number is out of range and nothing is selected again.
    const std::optional<int> selected = selectedRow();
    const int column = currentColumn();
    clearRows();
    // Grid and markups_ are emptied together before the table is read, so they still match if
    // reading throws.
    markups_.clear();

    const double basePrice = product_->basePrice(supplierId_);
    markups_ = product_->rows();
    for (const Markup& markup : markups_) {
        const int row = addRow();
        setText(row, pointColumn, markup.point.name);
        cells::showAmount(*this, row, percentColumn, markup.percent);
        setNumber(row, priceColumn, markup.price(basePrice));
    }
    if (selected && *selected < rowCount())
        selectCell(*selected, column);
}

void MarkupGrid::Nac_Add()
{
    if (!product_)
        return;
    // Blank lines count too, so there are never more lines added here than points to give them.
    if (rowCount() >= product_->pointCount())
        return tell("Все точки реализации уже использованы");
    selectCell(addRow(), pointColumn);
    setFocus();
}

void MarkupGrid::askAndDelete()
{
    const std::optional<int> row = selectedRow();
    if (row && owner().context().prompts.question("Удалить правило реализации для '" +
                                                  text(*row, pointColumn) + "' ?"))
        Nac_Del();
}

void MarkupGrid::Nac_Del()
{
    const std::optional<int> row = selectedRow();
    if (!row)
        return;
    // A blank line yields no markup, so deleting it does nothing.
    if (const std::optional<Markup> markup = markupAt(*row)) {
        product_->remove(markup->rowId);
        refill();
    }
}

std::vector<CellValue> MarkupGrid::pointsFor(int row) const
{
    std::vector<Choice> points = product_->freePoints();
    if (points.empty())
        return {};
    // freePoints() leaves out points already in use, the row's own among them, so that one is put
    // back to keep the current choice in the list.
    if (const std::optional<Markup> markup = markupAt(row))
        points.push_back(markup->point);
    else if (!isBlank(row))
        tell("Не обнаружена текущая точка реализации");
    return cells::listEntries(points);
}

void MarkupGrid::storePoint(int row, int pointId)
{
    // Choosing a point is what turns a blank line into a stored row; the other two columns can
    // only be stored after that.
    if (const std::optional<Markup> markup = markupAt(row))
        product_->storePoint(markup->rowId, pointId);
    else
        product_->add(pointId);
    refill();
}

void MarkupGrid::storePercent(int row, const QString& typed)
{
    // An emptied cell stores a markup of 0, not a missing one.
    const std::optional<double> percent = typed.isEmpty() ? 0 : parseNumber(typed);
    if (!percent)
        return tell(numberWanted);
    // Without a stored row there is no refill, so the typed text is put into the cell by hand.
    if (!Nac_Name_Rec(row, *percent))
        setText(row, percentColumn, typed);
}

void MarkupGrid::storePrice(int row, const QString& typed)
{
    const std::optional<double> price = parseNumber(typed);
    if (!price)
        return tell(numberWanted);
    const double basePrice = product_->basePrice(supplierId_);
    // This must come before percentFor(), which throws for a base price of 0.
    if (basePrice == 0)
        return tell("Невозможно вычислить наценку: цена поставщика равна нулю");
    // Only the percentage is stored: 150 typed on a base of 120 becomes 25. The price shown later
    // therefore follows the base price.
    if (!Nac_Name_Rec(row, Markup::percentFor(*price, basePrice)))
        setText(row, priceColumn, typed);
}

bool MarkupGrid::Nac_Name_Rec(int row, double dblNac)
{
    const std::optional<Markup> markup = markupAt(row);
    if (!markup) {
        tell("Ошибка определения точки реализации");
        return false;
    }
    product_->storePercent(markup->rowId, dblNac);
    refill();
    return true;
}

std::optional<Markup> MarkupGrid::markupAt(int row) const
{
    if (isBlank(row))
        return std::nullopt;
    const Markup& markup = markups_.at(static_cast<size_t>(row));
    // The point is looked up again at each call, as it may have gone since the last refill. The
    // result is a copy, so it outlives the clearing of markups_.
    return product_->hasPoint(markup.point.id) ? std::optional(markup) : std::nullopt;
}

void MarkupGrid::tell(const QString& text) const
{
    owner().context().prompts.message(text);
}

} // namespace orimanta
