#pragma once

#include "products/card/product_table.h"
#include "widgets/child_window.h"

class QLayout;

namespace orimanta {

class TextBox;

/// The two name boxes of the product card, and the watch on when their texts are due to be stored.
class NameBoxes : public QObject {
    Q_OBJECT

public:
    explicit NameBoxes(ChildWindow& window);

    /// The boxes side by side under their labels.
    QLayout* makeLayout() const;

    /// Without names the boxes are empty and take no text.
    void show(const std::optional<ProductNames>& names);
    ProductNames names() const;
    bool isEdited() const { return names() != shown_; }
    void revert() { show(shown_); }

    void startRenaming();

signals:
    void changed();
    /// The focus has gone from a box to another control of the card, or anywhere else after an edit.
    void left();

private:
    void watch(TextBox* box);

    ChildWindow& window_;
    TextBox* txtFN_;
    TextBox* txtSN_;
    ProductNames shown_;
};

} // namespace orimanta
