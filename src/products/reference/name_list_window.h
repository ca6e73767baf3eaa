#pragma once

#include "widgets/child_window.h"

class QListWidget;
class QVBoxLayout;

namespace orimanta {

/// A list of names that the user adds, renames and deletes. The list shows a change only once it
/// is stored.
class NameListWindow : public ChildWindow {
    Q_OBJECT

protected:
    struct Design {
        QString name;
        QString caption;
        QSize twips;
        QString listName;
        QString proposedName; ///< what the box for a new name starts with
        QString renameTitle;
    };

    NameListWindow(Context& context, const Design& design);

    // Each stores a change or throws. Rows count from 0.
    virtual void storeAdded(const QString& name) = 0;
    virtual void storeRenamed(int row, const QString& name) = 0;
    virtual void storeRemoved(int row) = 0;
    /// Asked before the user types a new name. Whoever refuses tells the user why.
    virtual bool mayAdd() { return true; }

    void addBelowList(QLayout* controls);
    /// Replaces the entries and selects the first.
    void showNames(const QStringList& names);
    QStringList names() const;
    std::optional<int> selectedRow() const;

signals:
    void selectionChanged();

private:
    void layOut(QPushButton* cAdd, QPushButton* cDel);
    void add();
    void renameSelected();
    void removeSelected();

    Design design_;
    QListWidget* list_ = nullptr;
    QVBoxLayout* rows_;
};

} // namespace orimanta
