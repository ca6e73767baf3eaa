/*
 * Gives the steps that write to a sheet their access to it: its cells, its position and a pause in
 * row measuring.
 */
#include "sheet/uno/calc_sheet.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>

namespace orimanta::sheet {

Object CalcSheet::cellsIn(const std::vector<Range>& ranges) const
{
    if (ranges.size() == 1)
        return cellsOf(cells, ranges.front());

    const sal_Int16 sheetIndex = index();
    std::vector<css::table::CellRangeAddress> addresses;
    addresses.reserve(ranges.size());
    for (const Range& range : ranges)
        addresses.push_back(toUno(range, sheetIndex));
    Object all =
        as<css::lang::XMultiServiceFactory>(document)->createInstance("com.sun.star.sheet.SheetCellRanges");
    // With false the ranges stay as they were given instead of being merged.
    as<css::sheet::XSheetCellRangeContainer>(all)->addRangeAddresses(sequenceOf(addresses), false);
    return all;
}

sal_Int16 CalcSheet::index() const
{
    // Asked anew each time, because a sheet copied to the front moves this one, say from 0 to 1.
    return as<css::sheet::XCellRangeAddressable>(cells)->getRangeAddress().Sheet;
}

void CalcSheet::withoutMeasuringRows(const std::function<void()>& work) const
{
    setProperty(document, "IsAdjustHeightEnabled", any(false));
    work();
    setProperty(document, "IsAdjustHeightEnabled", any(true));
}

CalcSheet activeSheetOf(const Object& document)
{
    // The active sheet belongs to the view, not to the document, so the document must have a
    // controller, even when hidden.
    const auto view =
        as<css::sheet::XSpreadsheetView>(as<css::frame::XModel>(document)->getCurrentController());
    return {document, view->getActiveSheet().get()};
}

} // namespace orimanta::sheet
