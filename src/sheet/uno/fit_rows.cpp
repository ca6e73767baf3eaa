#include "sheet/uno/calc_sheet.h"

#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>

namespace orimanta::sheet {
namespace {

using css::beans::XMultiPropertySet;
using css::table::XColumnRowRange;

/// The office fits no row to a merged cell. So the text is put into a plain cell as wide as the merged
/// one, on a sheet that exists only meanwhile, and the height is read there.
class Ruler {
public:
    explicit Ruler(const Object& document)
        : sheets_(as<css::sheet::XSpreadsheetDocument>(document)->getSheets())
    {
        sheets_->insertNewByName(name_, SAL_MAX_INT16);
        const auto cell = as<css::table::XCellRange>(sheets_->getByName(name_))->getCellByPosition(0, 0);
        text_ = as<css::text::XTextRange>(cell);
        look_ = as<XMultiPropertySet>(cell);
        column_ = as<XColumnRowRange>(cell)->getColumns();
        row_ = as<XColumnRowRange>(cell)->getRows();
    }

    void remove() { sheets_->removeByName(name_); }

    sal_Int32 heightOf(const Object& cell, sal_Int32 width)
    {
        const auto names = sequenceOf<rtl::OUString>(
            {"CharFontName", "CharHeight", "CharPosture", "CharWeight", "IsTextWrapped", "ParaIndent"});
        look_->setPropertyValues(names, as<XMultiPropertySet>(cell)->getPropertyValues(names));
        setProperty(column_, "Width", any(width));
        text_->setString(as<css::text::XTextRange>(cell)->getString());
        setProperty(row_, "OptimalHeight", any(true));
        return property(row_, "Height").get<sal_Int32>();
    }

private:
    rtl::OUString name_ = "orimanta ruler";
    Reference<css::sheet::XSpreadsheets> sheets_;
    Reference<css::text::XTextRange> text_;
    Reference<XMultiPropertySet> look_;
    Object column_;
    Object row_;
};

/// The size of the cell with all that is merged into it.
css::awt::Size roomOf(const CalcSheet& sheet, const Object& cell)
{
    const auto area =
        as<css::sheet::XSpreadsheet>(sheet.cells)->createCursorByRange(as<css::sheet::XSheetCellRange>(cell));
    area->collapseToMergedArea();
    return property(area, "Size").get<css::awt::Size>();
}

} // namespace

void fitRows(const CalcSheet& sheet, const std::vector<Cell>& cells)
{
    if (cells.empty())
        return;
    // Heights are stored in other units, and come back rounded.
    constexpr int tolerance = 10;
    Ruler ruler(sheet.document);
    for (const Cell at : cells) {
        const auto cell = sheet.cells->getCellByPosition(at.column - 1, at.row - 1);
        const css::awt::Size room = roomOf(sheet, cell);
        const sal_Int32 lacking = ruler.heightOf(cell, room.Width) - room.Height;
        if (lacking > tolerance) {
            const auto row = as<XColumnRowRange>(cell)->getRows();
            setProperty(row, "Height", any(property(row, "Height").get<sal_Int32>() + lacking));
        }
    }
    ruler.remove();
}

} // namespace orimanta::sheet
