#pragma once

#include "reports/dish_costing.h"
#include "widgets/grid.h"

namespace orimanta {

/// The table of the preliminary costing: a row for each product, then the totals and the yield.
class CostingGrid : public Grid {
    Q_OBJECT

public:
    explicit CostingGrid(ChildWindow& window);

    void Show_Calc(const reports::DishCosting& costing);

    /// Wide enough for all the columns.
    QSize sizeHint() const override;

private:
    void Form_SGR_Calc();
    int addTotalRow(const QString& label);
};

} // namespace orimanta
