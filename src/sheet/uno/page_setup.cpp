/*
 * Sets up the printing of a sheet, or carries the setup of one sheet over to another, which may be
 * in another document. Paper, margins and scale belong to a page style, which the sheet refers to
 * by name; print areas and repeated rows and columns belong to the sheet itself. Hence a copy
 * deals with the style first and the sheet's own ranges after it.
 */
#include "sheet/uno/calc_sheet.h"

#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>

namespace orimanta::sheet {
namespace {

using css::sheet::XPrintAreas;

Reference<css::container::XNameContainer> pageStylesOf(const CalcSheet& sheet)
{
    const auto families = as<css::style::XStyleFamiliesSupplier>(sheet.document)->getStyleFamilies();
    return as<css::container::XNameContainer>(families->getByName("PageStyles"));
}

rtl::OUString pageStyleName(const CalcSheet& sheet)
{
    return property(sheet.cells, "PageStyle").get<rtl::OUString>();
}

/// Workbooks of one template have the same page styles; only a stranger's must be made.
void copyPageStyle(const CalcSheet& from, const CalcSheet& to)
{
    const rtl::OUString name = pageStyleName(from);
    // The name alone decides: a style that the target has under this name keeps its own settings.
    if (const auto styles = pageStylesOf(to); !styles->hasByName(name)) {
        const auto source = pageStylesOf(from)->getByName(name).get<Object>();
        const Object style =
            as<css::lang::XMultiServiceFactory>(to.document)->createInstance("com.sun.star.style.PageStyle");
        // The style joins the document first, and its settings are copied into it there.
        styles->insertByName(name, any(style));
        for (const char* item :
             {"IsLandscape", "Size", "LeftMargin", "RightMargin", "TopMargin", "BottomMargin",
              "CenterHorizontally", "HeaderIsOn", "FooterIsOn", "RightPageHeaderContent",
              "RightPageFooterContent", "PageScale", "ScaleToPagesX", "ScaleToPagesY"})
            setProperty(style, item, property(source, item));
    }
    // This comes last, as the sheet can refer only to a style that its document has.
    setProperty(to.cells, "PageStyle", any(name));
}

} // namespace

void setUpPrinting(const CalcSheet& sheet, const PrintSetup& setup)
{
    // The sides of A4 in hundredths of a millimetre: 21'000 is 210 mm, and 29'700 is 297 mm.
    constexpr sal_Int32 shortSide = 21'000;
    constexpr sal_Int32 longSide = 29'700;
    // The change is made to the style, so it reaches the other sheets that use the same one.
    // Turning the page doesn't swap its sides, so both are given along with the direction. One
    // page across and zero down means that the width is fitted to a page while the length takes as
    // many as it needs.
    setProperties(pageStylesOf(sheet)->getByName(pageStyleName(sheet)).get<Object>(),
                  {{"IsLandscape", any(setup.landscape)},
                   {"Width", any(setup.landscape ? longSide : shortSide)},
                   {"Height", any(setup.landscape ? shortSide : longSide)},
                   {"HeaderIsOn", any(false)},
                   {"FooterIsOn", any(false)},
                   {"ScaleToPagesX", any(sal_Int16{1})},
                   {"ScaleToPagesY", any(sal_Int16{0})}});
    if (setup.headerRow)
        as<XPrintAreas>(sheet.cells)->setTitleRows(toUno(Cell{*setup.headerRow, 1}, sheet.index()));
}

void copyPageSetup(const CalcSheet& from, const CalcSheet& to)
{
    copyPageStyle(from, to);
    const auto source = as<XPrintAreas>(from.cells);
    const auto target = as<XPrintAreas>(to.cells);
    const sal_Int16 index = to.index();

    std::vector<css::table::CellRangeAddress> areas;
    // An address carries the index of its sheet. Passing through Range drops the source's index,
    // and the target's is put in.
    for (const auto sourceAreas = source->getPrintAreas(); const auto& area : sourceAreas)
        areas.push_back(toUno(fromUno(area), index));
    if (!areas.empty())
        target->setPrintAreas(sequenceOf(areas));
    // Without repeated rows in the source, the target's are left as they are; the same goes for
    // columns below.
    if (source->getPrintTitleRows())
        target->setTitleRows(toUno(fromUno(source->getTitleRows()), index));
    if (source->getPrintTitleColumns())
        target->setTitleColumns(toUno(fromUno(source->getTitleColumns()), index));
}

} // namespace orimanta::sheet
