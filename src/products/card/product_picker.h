#pragma once

#include <QFrame>

#include <optional>

class QAbstractItemModel;
class QKeyEvent;
class QListView;

namespace orimanta {

class mFind;

/// A small window for finding a product by a part of its name. It serves once and deletes itself.
class cboProd : public QFrame {
    Q_OBJECT

public:
    /// It lists the card's own lines.
    cboProd(QAbstractItemModel* products, QWidget* card);

    void showAt(QPoint screenPoint, int leastWidth);

signals:
    /// Once, after the window has closed. Without a choice it is the first row, even of an empty list.
    void chosen(int row);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    bool takeKey(const QKeyEvent& event);
    std::optional<int> selectedRow() const;
    void choose(int row);

    QListView* list_;
    mFind* search_;
    bool done_ = false;
};

} // namespace orimanta
