#pragma once

#include "products/card/price_table.h"
#include "widgets/grid.h"

namespace orimanta {

/// The supplier price rows of a product.
class PriceGrid : public Grid {
    Q_OBJECT

public:
    explicit PriceGrid(ChildWindow& window);

    /// A product without a price row gets one, so that there is a cell to type its price into.
    void Show_Price(int lngKod);

signals:
    /// A row of this supplier has been selected or stored.
    void basePriceChanged(int supplierId);

private:
    enum Column { supplier, quantity, price, markup, date, supplierId, rowId, unit };

    void Form_SGR();
    void addEditors();
    void addPrice(const PriceRow& stored);

    void Rec_Postav(int row, Column column, const CellValue& value);
    /// An emptied amount is 0. False, after its report, for a text that is no amount.
    bool store(int id, Column column, const CellValue& value) const;
    void announce(int row);

    PriceTable prices_;
};

} // namespace orimanta
