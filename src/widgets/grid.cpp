#include "widgets/grid.h"

#include "util/regional.h"
#include "widgets/cell_delegate.h"
#include "widgets/events.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <numeric>

namespace orimanta {

namespace {

enum Role { numberRole = Qt::UserRole, rowKeyRole };

/// Numbers sort by value and before texts.
class Cell final : public QTableWidgetItem {
public:
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(numberRole);
        const QVariant theirs = other.data(numberRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        if (mine.isValid() || theirs.isValid())
            return mine.isValid();
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

Qt::Alignment alignmentOf(const GridColumn& column)
{
    if (column.align == Align::centre)
        return Qt::AlignCenter;
    return Qt::AlignVCenter | (column.align == Align::right ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

Grid::Grid(ChildWindow& window, const QString& name) : QTableWidget(&window), window_(window)
{
    setObjectName(name);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(true);
    watchHeader();

    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        const QModelIndex selected = selectionModel()->selectedIndexes().value(0);
        if (selected.isValid() && !arranging_)
            emit cellSelected(selected.row(), selected.column());
    });
}

void Grid::watchHeader()
{
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
        if (!arranging_)
            emit columnOrderChanged();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (arranging_)
            return;
        resizedColumn_ = column;
        reportWidth();
    });
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        watchEvents(horizontalHeader()->viewport(), type, this, [this](QEvent& event) {
            dragging_ = event.type() == QEvent::MouseButtonPress;
            reportWidth();
            return false;
        });
    }
}

void Grid::reportWidth()
{
    if (dragging_)
        return;
    if (const auto column = std::exchange(resizedColumn_, std::nullopt))
        emit columnWidthChanged(*column, columnWidth(*column));
}

int Grid::addColumn(const GridColumn& column)
{
    const QScopedValueRollback quiet(arranging_, true);
    const int index = columnCount();
    columns_.push_back(column);
    insertColumn(index);

    auto* header = new QTableWidgetItem(column.header);
    if (const QIcon icon = imlMainV(column.icon); !icon.isNull())
        header->setIcon(icon);
    header->setTextAlignment(alignmentOf(column));
    setHorizontalHeaderItem(index, header);
    if (column.fixedWidth)
        horizontalHeader()->setSectionResizeMode(index, QHeaderView::Fixed);
    fitColumn(index, column.width);
    setColumnHidden(index, !column.visible);
    return index;
}

void Grid::fitColumn(int column, int width)
{
    constexpr int widest = 4000;
    const QScopedValueRollback quiet(arranging_, true);
    const int amount = fontMetrics().horizontalAdvance(" 00000,00 ");
    const int needed = std::max(horizontalHeader()->sectionSizeHint(column), amount);
    setColumnWidth(column, std::max(needed, std::min(width, widest)));
}

void Grid::setColumnOrder(const std::vector<int>& positions)
{
    const QScopedValueRollback quiet(arranging_, true);
    std::vector<size_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t column) { return positions[column]; });
    int place = 0;
    for (const size_t column : order)
        horizontalHeader()->moveSection(visualColumn(static_cast<int>(column)), place++);
}

int Grid::displayPosition(int column) const
{
    return visualColumn(column) + 1;
}

void Grid::setEditor(int column, CellEditor editor)
{
    setItemDelegateForColumn(column, new CellDelegate(window_, std::move(editor), this));
}

int Grid::addRow(const QVariant& key)
{
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < columnCount(); ++column) {
        auto* added = new Cell;
        added->setTextAlignment(alignmentOf(columnAt(column)));
        added->setData(rowKeyRole, key);
        setItem(row, column, added);
    }
    return row;
}

QVariant Grid::rowKey(int row) const
{
    return cell(row, 0).data(rowKeyRole);
}

void Grid::clearRows()
{
    const QScopedValueRollback quiet(arranging_, true);
    // A hidden editor would pass the focus on to some other control.
    if (state() == EditingState && isAncestorOf(window()->focusWidget()))
        closeEditor(indexWidget(currentIndex()), QAbstractItemDelegate::NoHint);
    setRowCount(0);
}

QTableWidgetItem& Grid::cell(int row, int column) const
{
    QTableWidgetItem* found = item(row, column);
    if (!found)
        throw Error(ErrorCode::outOfRange, "В таблице нет такой ячейки");
    return *found;
}

void Grid::setText(int row, int column, const QString& text)
{
    cell(row, column).setText(text);
    cell(row, column).setData(numberRole, {});
}

void Grid::setNumber(int row, int column, double number)
{
    const std::optional<int> decimals = columnAt(column).decimals;
    cell(row, column).setText(decimals ? fixedText(number, *decimals) : numberText(number));
    cell(row, column).setData(numberRole, number);
}

void Grid::setBold(int row, int column)
{
    QFont bold = font();
    bold.setBold(true);
    cell(row, column).setFont(bold);
}

QString Grid::text(int row, int column) const
{
    return cell(row, column).text();
}

std::optional<double> Grid::number(int row, int column) const
{
    const QVariant value = cell(row, column).data(numberRole);
    return value.isValid() ? std::optional(value.toDouble()) : std::nullopt;
}

std::optional<int> Grid::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::nullopt : std::optional(selected.front().row());
}

void Grid::selectCell(int row, int column)
{
    for (int place = 0; place < columnCount() && isColumnHidden(column); ++place)
        column = horizontalHeader()->logicalIndex(place);
    setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
}

bool Grid::edit(const QModelIndex& cell, EditTrigger trigger, QEvent* event)
{
    return itemDelegateForColumn(cell.column()) && QTableWidget::edit(cell, trigger, event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // An arrow that the editor has no use for would move on and drop what has been typed.
    if (state() == EditingState)
        return;
    const bool enter = pressedKey(*event) == Qt::Key_Return && !event->isAutoRepeat();
    if (enter && edit(currentIndex(), EditKeyPressed, nullptr))
        return;
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint();
    if (!typed)
        return QTableWidget::keyPressEvent(event);
    // A character opens the cell's editor. A text editor takes it in place of the cell's text, as
    // typed over the cell, so that 12,5 is not stored as 2,5; a list only opens. Nor does typing jump
    // to another row, where the next Enter would edit the wrong record.
    if (event->isAutoRepeat() || event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return;
    if (edit(currentIndex(), EditKeyPressed, nullptr)) {
        if (auto* box = qobject_cast<QLineEdit*>(indexWidget(currentIndex())))
            QCoreApplication::sendEvent(box, event);
    }
}

void Grid::focusInEvent(QFocusEvent* event)
{
    if (rowCount() > 0 && !selectedRow() && event->reason() != Qt::MouseFocusReason)
        selectCell(0);
    QTableWidget::focusInEvent(event);
}

} // namespace orimanta
