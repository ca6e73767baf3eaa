#pragma once

#include "products/card/name_boxes.h"
#include "products/card/product_table.h"
#include "widgets/child_window.h"

class QLabel;

namespace orimanta {

class LossGrid;
class MarkupGrid;
class Popup;
class PriceGrid;
class ProductList;

/// The product card: the list of products, and the names, prices, markups and losses of one of them.
class frmProdNew : public ChildWindow {
    Q_OBJECT

public:
    explicit frmProdNew(Context& context);

    QSize sizeHint() const override;

private:
    void layOut();
    QLayout* layOutGrids();
    void Load_Menu_Form();
    void connectList();
    void connectProduct();

    void LoadProds();
    void reload(BaseKind kind);
    /// Highlights the line and shows its product, so that edits and deletion act on the one highlighted.
    void moveTo(int row);
    void Show_Act_Prod(int row);
    void showPrices();
    void showNothing();
    void Button();

    void cmdSpis_Click();
    void cmdFirst_Click();
    void cmdBack_Click();
    void cmdForw_Click();
    void cmdEnd_Click();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdUpdate_Click();
    void storeEditedNames();

    struct Current {
        int row;
        int code;
    };

    ProductTable products_;
    std::optional<Current> current_;

    QPushButton* cmdAdd_;
    QPushButton* cmdDel_;
    ProductList* lProds_;
    QLabel* lFind_;
    NameBoxes names_;
    PriceGrid* sgrPrice_;
    MarkupGrid* sgrNac_;
    LossGrid* sgrMeh_;
    Popup* cPMe_;
};

} // namespace orimanta
