/*
 * Fills a template sheet by moving row_, the next free row, downwards. The order of calls is
 * beginDay(), writeVariant() for the variants, endDay(), and finish() once at the end. Figures
 * that share a row with a name or label are written first, because writeLine() puts the text into
 * the name column and steps to the next row. A variant's dishes are grouped by collection, and
 * their sums live no longer than that variant.
 */
#include "reports/blank/blank_sheet.h"

#include "composition/composition_text.h"
#include "recipes/dish_price.h"
#include "reports/number_pattern.h"
#include "util/regional.h"
#include "util/words.h"
#include "util/yields.h"

#include <algorithm>

namespace orimanta::reports {
namespace {

using sheet::Cell;

// Row 5, column 1. Every day writes here, so a blank of several days ends up with the last date in
// its heading.
constexpr Cell dateCell{5, 1};

/// The dishes of a variant that come from one recipe collection.
struct Group {
    QString name;
    // Places in the whole variant, counted from 1 as Item() counts them.
    std::vector<int> positions;
};

/// In the order of their first dishes.
std::vector<Group> groupsOf(const ComposedMenu& menu, const colRation& dishes)
{
    // Dishes from collections A, B, A give A with 1 and 3, then B with 2. The linear search keeps
    // this order, which a sorted map would lose.
    std::vector<Group> groups;
    for (int position = 1; position <= dishes.Count(); ++position) {
        const QString name = menu.collectionOf(dishes.Item(position));
        if (const auto group = std::ranges::find(groups, name, &Group::name); group != groups.end())
            group->positions.push_back(position);
        else
            groups.push_back({name, {position}});
    }
    return groups;
}

} // namespace

// The options are read once here. The context and layout are kept by reference and must outlive
// the sheet.
BlankSheet::BlankSheet(const ReportContext& reports, sheet::Sheet& sheet, Problems& problems)
    : context_(reports.context), layout_(reports.blankLayout), options_(readBlankOptions(context_.settings)),
      sheet_(sheet), problems_(problems), row_(layout_.lПерваяСтрока)
{
}

void BlankSheet::writePointOfSale(const QString& name)
{
    if (name.isEmpty())
        return;
    // The cell address is a setting, so a bad one is noted as a problem and the rest of the blank
    // still gets printed.
    problems_.attempt([&] { sheet_.setText(sheet::parseCell(options_.pointCell), name); },
                      "Настройка sCellForReal");
}

void BlankSheet::beginDay(QDate date, bool dateLine)
{
    // Remembered before the date line is written, so that the day's outline encloses it.
    dayRow_ = row_;
    QString text = dateText(date);
    sheet_.setText(dateCell, text);
    if (!dateLine)
        return;

    if (options_.weekDay)
        text = Function::Get_Week_Day_Name(date.dayOfWeek(), true) + " (" + text + ')';
    const Cell line = writeLine(text);
    if (options_.mergedDate) {
        // Columns 2 to 8 in the default layout.
        const sheet::Range nameArea(line, {line.row, layout_.lКолонкаВыход - 1});
        sheet_.format(nameArea, {.alignment = sheet::Alignment::center});
        sheet_.merge(nameArea);
    }
}

void BlankSheet::writeVariant(const ComposedMenu& menu, int variant, bool title)
{
    if (title && !options_.hiddenTitle) {
        const Cell line = writeLine(menu.variantName(variant));
        if (options_.boldTitle)
            sheet_.format(line, {.bold = true});
    }

    // Starts from zero for each variant, so totals do not run on from one to the next.
    Sums sums;
    const colRation& dishes = menu.dishes(variant);
    for (const Group& group : groupsOf(menu, dishes)) {
        if (options_.groupLines)
            sheet_.format(writeLine(group.name), {.bold = layout_.bВыделятьЖГруппы});
        for (const int position : group.positions) {
            const MenuLine& dish = dishes.Item(position);
            // The size of the group over the dish's place in the whole variant.
            const QString place = QString("%1/%2").arg(group.positions.size()).arg(position);
            // If the third dish of the variant is the second of two in its collection, its place
            // reads 2/3.
            writeDish(menu, dish, options_.dishNumbers ? dish.dishNumber() : place, sums);
        }
    }
    if (options_.priceTotal || options_.energyTotal)
        writeTotals(sums);
}

void BlankSheet::endDay()
{
    if (options_.dayOutline) {
        // row_ is already the free row below, so the last written row is one less.
        Function::Draw_Border_Box(
            sheet_, {{dayRow_, layout_.lПерваяКолонка}, {row_ - 1, layout_.lКолонкаТолькоКалорий}});
    }
}

void BlankSheet::finish()
{
    if (options_.columnFrames) {
        // Reaches down to row_, which leaves one empty row inside the frames under the list.
        const auto frame = [&](int left, int right) {
            sheet_.drawBorders({{layout_.lПерваяСтрока, left}, {row_, right}},
                               {.outline = sheet::Line::thin});
        };
        frame(layout_.lПерваяКолонка, layout_.lПерваяКолонка);
        frame(layout_.lКолонкаИмя, layout_.lКолонкаВыход - 1);
        frame(layout_.lКолонкаВыход, layout_.lКолонкаВыход);
        frame(layout_.lКолонкаЦена, layout_.lКолонкаЦена);
    }
    if (!options_.sign.isEmpty()) {
        // With the last line in row 20, row_ is 21 and the sign lands in row 23, clear of the
        // frames.
        row_ += 2;
        sheet_.format(writeLine(options_.sign), {.wrap = false});
    }
}

void BlankSheet::writeDish(const ComposedMenu& menu, const MenuLine& dish, const QString& number, Sums& sums)
{
    if (options_.emptyRowBeforeDish)
        ++row_;
    sheet_.setText({row_, layout_.lПерваяКолонка}, number);
    sheet_.setText({row_, layout_.lКолонкаВыход},
                   options_.summedYield ? fixedText(Base_Func_KV::Sum_Out(dish.out), 0) : dish.out);
    // The sum grows only after the price text is written, so a failed dish adds nothing and clears
    // allPriced. The rest of the dish is printed regardless, and &= still runs the attempt after
    // an earlier failure.
    sums.allPriced &= problems_.attempt(
        [&] {
            const double price = Function::Calc_Price_Bludo(context_, menu, dish.storeIndex(), dish.markup());
            sheet_.setText({row_, layout_.lКолонкаЦена}, priceText(price) + options_.priceSuffix);
            sums.price += price;
        },
        dish.FullName);
    writeCompositionColumns(dish.compositionText(), sums);
    // Leaves the dish's row, so whatever shares it has to be written above.
    writeLine(dish.FullName);
    writeNotes(dish, menu.productLines(dish));
}

void BlankSheet::writeCompositionColumns(const QString& composition, Sums& sums)
{
    if (options_.energyColumn) {
        sheet_.setText({row_, layout_.lКолонкаТолькоКалорий}, composition);
        // A composition without an energy value counts as 0 and, unlike a missing price, does not
        // suppress the total.
        sums.energy += energyFormValue(composition).value_or(0);
    }
    if (options_.compositionColumns) {
        int column = layout_.lКолонкаЦена;
        // The column advances before the write: with the price in column 10 the first figure goes
        // into 11.
        for (const QString& value : fullFormFigures(composition))
            sheet_.setText({row_, ++column}, value);
    }
}

void BlankSheet::writeNotes(const MenuLine& dish, const ProductLines& lines)
{
    const sheet::Format smallItalics{.italic = true, .fontSizeChange = -2};
    if (options_.compositionLine && !dish.compositionText().isEmpty())
        sheet_.format(writeLine(dish.compositionText()), smallItalics);
    if (options_.productsLine) {
        const Cell line = writeLine(ShowProdsList(lines));
        sheet_.format(line, smallItalics);
        // Merging to the price column gives the list its width, so the row height is fitted
        // afterwards.
        sheet_.merge({line, {line.row, layout_.lКолонкаЦена}});
        sheet_.wrapAndFitRow(line);
    }
}

void BlankSheet::writeTotals(const Sums& sums)
{
    if (options_.energyTotal)
        sheet_.setNumber({row_, layout_.lКолонкаТолькоКалорий}, sums.energy);
    // Without a complete sum the price cell stays untouched, but the label and the energy total
    // are still written.
    if (options_.priceTotal && sums.allPriced) {
        const QString suffix = options_.roublesAndKopecks ? QString() : options_.priceSuffix;
        sheet_.setText({row_, layout_.lКолонкаЦена}, priceText(sums.price) + suffix);
    }
    const Cell label = writeLine(options_.totalLabel);
    if (options_.underlinedTotal)
        sheet_.format(label, {.underline = true});
    if (options_.emptyRowAfterTotal)
        ++row_;
}

Cell BlankSheet::writeLine(const QString& text)
{
    // The row is advanced after use, so the returned cell is where the text stands and callers can
    // format it.
    const Cell cell{row_++, layout_.lКолонкаИмя};
    sheet_.setText(cell, text);
    return cell;
}

QString BlankSheet::priceText(double price) const
{
    // The money text takes half a kopeck to the even one, while the menu tree and the card take it up.
    if (options_.roublesAndKopecks)
        return Function::Format_Rub_Kop(context_.settings, toNumber(fixedText(price, 2)), true);
    QString text = patternText(price, options_.pricePattern);
    // Turns 12.50 into "12 - 50", whether the pattern yields a point or a comma.
    if (options_.dashInPrice)
        text.replace('.', " - ").replace(',', " - ");
    return text;
}

QString ShowProdsList(const ProductLines& lines)
{
    QString text;
    for (const MenuProdLine& line : lines) {
        if (!text.isEmpty())
            text += ", ";
        text += line.ShortName.toLower();
    }
    // No products give an empty text rather than a lone full stop.
    return text.isEmpty() ? text : text + '.';
}

} // namespace orimanta::reports
