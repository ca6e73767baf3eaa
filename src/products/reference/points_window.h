#pragma once

#include "products/reference/name_list_window.h"
#include "products/reference/reference_table.h"

namespace orimanta {

class TextBox;

/// The points of sale and the markup that each applies to all its dishes.
class fReal : public NameListWindow {
    Q_OBJECT

public:
    explicit fReal(Context& context);

private:
    void storeAdded(const QString& name) override;
    void storeRenamed(int row, const QString& name) override;
    void storeRemoved(int row) override;

    void addMarkupBox();
    void load();
    void showMarkup();
    void storeMarkup();

    ReferenceTable points_;
    QList<int> ids_;                ///< of the list's entries
    std::optional<int> shownPoint_; ///< whose markup the box holds
    QString storedMarkup_;
    TextBox* tNac_;
};

} // namespace orimanta
