#pragma once

#include "products/card/product_table.h"

#include <QListWidget>

namespace orimanta {

/// The full names of all products, each line knowing its product's code. Rows count from 0.
class ProductList : public QListWidget {
    Q_OBJECT

public:
    explicit ProductList(QWidget* parent);

    /// Selects no line.
    void fill(const std::vector<ProductEntry>& entries);
    void removeLine(int row);

    int codeAt(int row) const;
    /// The last line of that product, -1 when it has none.
    int rowOf(int code) const;

    /// Moves the selection by that many lines, unless it would leave the list.
    void step(int lines);
    /// Highlights the line without emitting picked.
    void highlight(int row);

signals:
    /// Also for a click on the highlighted line, so that a product that failed to show can be tried again.
    void picked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& line,
                                                         const QEvent*) const override;

private:
    bool quiet_ = false;
};

} // namespace orimanta
