#pragma once

#include "widgets/keyed_tree.h"

class QLabel;
class QListView;

namespace orimanta {

/// Finds an item by any part of its text, in any case, as the user types into a view; Up and Down
/// then go from match to match. The label shows the search text, which is dropped when the view
/// gets the focus. The view owns the search: `new mFind(list, label)`.
///
/// A window that has its own use for Enter or Esc takes the key with onKey or watchEvents after it
/// has made the search.
class TypeAhead : public QObject {
    Q_OBJECT

public:
    QString text() const { return text_; }
    void Find_Reset();

protected:
    TypeAhead(QAbstractItemView* view, QLabel* label);

    void setText(const QString& text);
    /// The search text after a typed character, an erasing key included.
    QString edited(QChar typed) const;
    /// The first match among the children of `parent`, from that row on in steps of 1 or -1.
    QModelIndex firstMatch(const QModelIndex& parent, int row, int step) const;

private:
    /// These two answer whether they have used the key up.
    virtual bool Find_KeyPress(QChar typed) = 0;
    /// Goes to the next match for Down (a step of 1) and to the previous one for Up (-1).
    virtual bool Find_KeyUp(int step) = 0;

    bool handleKey(const QKeyEvent& event);

    QAbstractItemView* view_;
    QLabel* label_;
    QString text_;
};

/// Searches a list from its top. The search text starts with a capital letter.
class mFind final : public TypeAhead {
public:
    mFind(QListView* list, QLabel* label);

private:
    bool Find_KeyPress(QChar typed) override;
    bool Find_KeyUp(int step) override;

    bool select(const QModelIndex& match);

    QListView* list_;
};

/// Searches the children of a selected root or open node, and otherwise the selected node's
/// siblings from itself on. Left and Right drop the search text; Enter is left to the window.
class TreeSearch final : public TypeAhead {
public:
    TreeSearch(KeyedTree* tree, QLabel* label);

private:
    bool Find_KeyPress(QChar typed) override;
    bool Find_KeyUp(int step) override;

    KeyedTree* tree_;
};

} // namespace orimanta
