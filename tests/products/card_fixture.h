#pragma once

#include "canteen/canteen.h"
#include "products/card/product_card.h"
#include "products/card/product_list.h"
#include "support/widgets.h"
#include "widgets/grid.h"

#include <QLineEdit>

namespace orimanta::test {

/// The real product card on a product base that starts empty.
class CardFixture : public testing::Test {
protected:
    CardFixture();

    /// Shows the first product.
    void open();
    void moveTo(const QString& name) { clickItem(list(), name); }

    ProductList* list() const { return control<ProductList>(*card, "lProds"); }
    QLineEdit* fullName() const { return control<QLineEdit>(*card, "txtFN"); }
    QLineEdit* shortName() const { return control<QLineEdit>(*card, "txtSN"); }
    Grid* prices() const { return control<Grid>(*card, "sgrPrice"); }
    Grid* markups() const { return control<Grid>(*card, "sgrNac"); }
    Grid* losses() const { return control<Grid>(*card, "sgrMeh"); }

    /// The visible cells of each row, joined by "|".
    static QStringList shown(const Grid* grid);
    /// The same for the rows of a query, a null being "null".
    static QStringList stored(const db::Database& base, const QString& sql,
                              const db::Values& parameters = {});
    static QStringList disabledItems(QWidget* control);

    db::Database productBase() const { return canteen.context.productBase(); }
    db::Database costingBase() const { return canteen.context.costingBase(); }

    Canteen canteen;
    std::unique_ptr<frmProdNew> card;
};

} // namespace orimanta::test
