/*
 * Shows products as lines that carry their code, and reports through picked which line the user
 * chose. Changes made by the card itself run with quiet_ set, so that they send no signal, whereas
 * step is meant to send one.
 */
#include "products/card/product_list.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace orimanta {

ProductList::ProductList(QWidget* parent) : QListWidget(parent)
{
    setToolTip(
        "Список продуктов, имеющихся в системе (ctrl+up, down - перемещение по списку из других элементов управления)");
    setAccessibleName("Список продуктов");
    setUniformItemSizes(true); // or every line is measured
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !quiet_)
            emit picked(row);
    });
}

void ProductList::fill(const std::vector<ProductEntry>& entries)
{
    // Clearing and adding lines can change the current row, which must not load a product halfway
    // through. The flag goes back to its former value on leaving, even after an exception.
    const QScopedValueRollback quiet(quiet_, true);
    clear();
    for (const ProductEntry& entry : entries) {
        auto* line = new QListWidgetItem(entry.caption);
        line->setData(Qt::UserRole, entry.code);
        addItem(line);
    }
}

void ProductList::removeLine(int row)
{
    const QScopedValueRollback quiet(quiet_, true);
    // takeItem hands the line over to the caller, so it has to be deleted here.
    delete takeItem(row);
}

int ProductList::codeAt(int row) const
{
    // The row must exist, as item gives null for any other.
    return item(row)->data(Qt::UserRole).toInt();
}

int ProductList::rowOf(int code) const
{
    // The search runs from the end: codes 7, 9, 7 give row 2 for 7.
    int row = count() - 1;
    while (row >= 0 && codeAt(row) != code)
        --row;
    return row;
}

void ProductList::step(int lines)
{
    // With no current line the row is -1, so a step of 1 selects the first line and a step of -1
    // does nothing.
    const int row = currentRow() + lines;
    if (row >= 0 && row < count())
        setCurrentRow(row);
}

void ProductList::highlight(int row)
{
    const QScopedValueRollback quiet(quiet_, true);
    setCurrentRow(row);
}

void ProductList::mousePressEvent(QMouseEvent* event)
{
    // The right button asks for the popup of the bases, which is not about any one line.
    if (event->button() != Qt::LeftButton)
        return;
    // This is looked up before the base class handles the click and makes the line current.
    // Otherwise a click on another line would emit picked twice.
    const QModelIndex line = indexAt(event->position().toPoint());
    const bool highlighted = line.isValid() && line == currentIndex();
    QListWidget::mousePressEvent(event);
    if (highlighted)
        emit picked(line.row());
}

/// Ctrl must not take the highlight off the product on show.
QItemSelectionModel::SelectionFlags ProductList::selectionCommand(const QModelIndex& line,
                                                                  const QEvent*) const
{
    return line.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

} // namespace orimanta
