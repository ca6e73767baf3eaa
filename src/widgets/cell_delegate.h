#pragma once

#include "widgets/cell_editor.h"
#include "widgets/child_window.h"

#include <QStyledItemDelegate>

namespace orimanta {

/// Edits a grid's column as its CellEditor says, and never writes to the cell itself.
class CellDelegate final : public QStyledItemDelegate {
public:
    CellDelegate(ChildWindow& window, CellEditor editor, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& cell) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    QWidget* createTextBox(QWidget* parent, const QModelIndex& cell) const;
    QWidget* createDropDown(QWidget* parent, const QModelIndex& cell) const;
    void commit(QWidget* editor);

    ChildWindow& window_;
    CellEditor editor_;
    mutable QPersistentModelIndex edited_;
};

} // namespace orimanta
