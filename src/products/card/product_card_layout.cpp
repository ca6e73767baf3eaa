/*
 * Lays out the product card: the list with its buttons on the left, the names above the grids on
 * the right. Stretch factors share out the width, and sizeHint reverses that sum to keep the loss
 * grid wide enough.
 */
#include "products/card/loss_grid.h"
#include "products/card/markup_grid.h"
#include "products/card/price_grid.h"
#include "products/card/product_card.h"
#include "products/card/product_list.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace orimanta {

// The loss grid gets 1/3 of 2/3, that is 2/9 of the width, so the card asks for 9/2 of its
// minimum. A minimum of 200 gives 900, of which 600 go to the product and 200 to the losses.
QSize frmProdNew::sizeHint() const
{
    // The losses get a third of two thirds of the width.
    return ChildWindow::sizeHint().expandedTo({sgrMeh_->minimumWidth() * 9 / 2, 0});
}

void frmProdNew::layOut()
{
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdAdd_, cmdDel_}) {
        button->setFixedWidth(button->sizeHint().height() * 3 / 2);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* list = new QVBoxLayout;
    list->addLayout(buttons);
    list->addWidget(lProds_);
    list->addWidget(lFind_);
    lFind_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // typing must not widen the list

    auto* product = new QVBoxLayout;
    product->addLayout(names_.makeLayout());
    product->addLayout(layOutGrids(), 1);

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(list, 1);
    whole->addLayout(product, 2);

    lProds_->setFocus();
}

QLayout* frmProdNew::layOutGrids()
{
    // The grid is passed as the label's buddy, so the letter after & in the caption moves the
    // focus to it.
    const auto addGrid = [this](QBoxLayout* column, const QString& labelName, const QString& caption,
                                Grid* grid) {
        column->addWidget(label(labelName, caption, grid));
        column->addWidget(grid, 1);
    };
    auto* prices = new QVBoxLayout;
    addGrid(prices, "lblPrice", "&Цены", sgrPrice_);
    addGrid(prices, "lblNac", "Правила &наценки", sgrNac_);

    auto* losses = new QVBoxLayout;
    losses->addWidget(sgrMeh_->seasonalBox());
    addGrid(losses, "lblMeh", "&Мех. обработка", sgrMeh_);
    // Tab goes from the markups to the seasonal box and then to the loss grid, following their
    // places on the screen.
    setTabOrder(sgrNac_, sgrMeh_->seasonalBox());
    setTabOrder(sgrMeh_->seasonalBox(), sgrMeh_);

    auto* grids = new QHBoxLayout;
    grids->addLayout(prices, 2);
    grids->addLayout(losses, 1);
    return grids;
}

} // namespace orimanta
