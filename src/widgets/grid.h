#pragma once

#include "widgets/cell_editor.h"
#include "widgets/child_window.h"
#include "widgets/icons.h"

#include <QTableWidget>

namespace orimanta {

/// The numbers are the stored alignment codes.
enum class Align { left = 0, centre = 1, right = 2 };

struct GridColumn {
    QString key{};
    QString header{};
    int width = 50; ///< pixels
    Align align = Align::left;
    std::optional<int> decimals{}; ///< of the numbers shown; without it, as many as they have
    bool visible = true;
    bool fixedWidth = false;
    TreeIcon icon = TreeIcon::none;
};

/// A table with keyed columns and one selected cell. Rows and columns count from 0, columns in the
/// order of adding wherever the user has dragged them. The window owns the grid.
class Grid : public QTableWidget {
    Q_OBJECT

public:
    Grid(ChildWindow& window, const QString& name);

    ChildWindow& owner() const { return window_; }

    int addColumn(const GridColumn& column);
    const GridColumn& columnAt(int column) const { return columns_.at(static_cast<size_t>(column)); }
    /// Never so narrow that the header or an ordinary amount is cut. Emits no columnWidthChanged.
    void fitColumn(int column, int width);
    /// One display position per column, from 1. Clashing or wild positions still give an order.
    void setColumnOrder(const std::vector<int>& positions);
    int displayPosition(int column) const;
    /// A column without an editor cannot be edited.
    void setEditor(int column, CellEditor editor);

    /// Appends an empty row. `key` tells the record behind it and stays with it when rows are sorted.
    int addRow(const QVariant& key = {});
    QVariant rowKey(int row) const;
    /// Cancels an edit and emits no cellSelected.
    void clearRows();

    void setText(int row, int column, const QString& text);
    /// Shown with the column's decimals, kept unrounded and sorted as a number.
    void setNumber(int row, int column, double number);
    void setBold(int row, int column);
    QString text(int row, int column) const;
    std::optional<double> number(int row, int column) const;

    std::optional<int> selectedRow() const;
    /// For a hidden column, the row's first visible cell.
    void selectCell(int row, int column = 0);

signals:
    /// The selection has moved to this cell, by the user or by the program.
    void cellSelected(int row, int column);
    /// Once, when the user lets go of the column's edge.
    void columnWidthChanged(int column, int width);
    void columnOrderChanged();

protected:
    using QTableWidget::edit;
    bool edit(const QModelIndex& cell, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void watchHeader();
    void reportWidth();
    QTableWidgetItem& cell(int row, int column) const;

    ChildWindow& window_;
    std::vector<GridColumn> columns_;
    std::optional<int> resizedColumn_;
    bool dragging_ = false;
    bool arranging_ = false;
};

} // namespace orimanta
