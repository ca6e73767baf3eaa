/*
 * Shows the costing of one dish as a table: numbered product rows, then bold rows for the totals
 * and the yield. The constructor sets up the columns once, and each Show_Calc replaces all the
 * rows. A price, sum or total without a value leaves its cell empty, so it can't be taken for
 * zero.
 */
#include "reports/windows/costing_grid.h"

#include "settings/options.h"
#include "widgets/grid_layout.h"

#include <QHeaderView>
#include <QScrollBar>

namespace orimanta {

namespace {

// These values index the cells, so they must keep the order of the columns array in Form_SGR_Calc.
enum Column { numberColumn, nameColumn, normColumn, priceColumn, sumColumn };

constexpr int nameWidth = 300;
constexpr int amountWidth = 200;
constexpr int amountDecimals = 3;

} // namespace

CostingGrid::CostingGrid(ChildWindow& window) : Grid(window, "sCalc")
{
    setAccessibleName(window.windowTitle());
    setSelectionBehavior(SelectRows);
    Form_SGR_Calc();
}

void CostingGrid::Form_SGR_Calc()
{
    QFont bold = font();
    bold.setBold(true);
    // This label can be changed in the settings, so its width is measured rather than assumed. The
    // bold font is used because addTotalRow sets the labels in bold, and the three spaces leave a
    // margin.
    const QString longestLabel = owner().context().settings.text(option::summ100bl);
    const int labelWidth = QFontMetrics(bold).horizontalAdvance(longestLabel + "   ");

    const GridColumn columns[]{
        {.key = "ном", .header = "№", .width = amountWidth, .visible = false},
        {.key = "сыр", .header = "Сырье", .width = std::max(nameWidth, labelWidth)},
        {.key = "нор", .header = "Норма", .width = amountWidth, .decimals = amountDecimals},
        {.key = "цен", .header = "Цена", .width = amountWidth, .decimals = amountDecimals},
        {.key = "сум", .header = "Сумма", .width = amountWidth, .decimals = amountDecimals},
    };
    for (const GridColumn& column : columns)
        mSGR::Add_Grid_Column(*this, column);
    mSGR::keepLayout(*this);
}

void CostingGrid::Show_Calc(const reports::DishCosting& costing)
{
    clearRows();
    for (const reports::DishCosting::Row& product : costing.rows) {
        const int row = addRow();
        // Rows count from 0, so the first product gets number 1. The rows of totals get no number.
        setNumber(row, numberColumn, row + 1);
        setText(row, nameColumn, product.name);
        setNumber(row, normColumn, product.norm);
        if (product.price)
            setNumber(row, priceColumn, *product.price);
        if (product.sum)
            setNumber(row, sumColumn, *product.sum);
    }
    for (const reports::DishCosting::Total& total : costing.totals) {
        const int row = addTotalRow(total.label);
        if (total.amount)
            setNumber(row, sumColumn, *total.amount);
    }
    // The yield goes in as text and shares the column of the sums.
    setText(addTotalRow(costing.yieldLabel), sumColumn, costing.yield);
}

int CostingGrid::addTotalRow(const QString& label)
{
    const int row = addRow();
    setText(row, nameColumn, label);
    setBold(row, nameColumn);
    return row;
}

QSize CostingGrid::sizeHint() const
{
    const int edges = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // The header's length leaves out hidden columns, so the number column adds nothing. The frame
    // and the scroll bar are added so that the last column stays in view.
    return {horizontalHeader()->length() + edges, Grid::sizeHint().height()};
}

} // namespace orimanta
