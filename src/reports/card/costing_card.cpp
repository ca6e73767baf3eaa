/*
 * Fills a sheet made from the template with the costing of one dish. Preview_Calc first has
 * costDish work out the figures, then writes the heading and the dates from the first product
 * line, and then goes down the sheet: products, totals with the yield, signatures. Each block
 * returns the row where the next can begin, so the length of the product list moves all that
 * follows. The settings are read once, in the constructor, and a figure without a value is not
 * written.
 */
#include "reports/card/costing_card.h"

#include "settings/options.h"
#include "util/regional.h"
#include "util/words.h"

namespace orimanta::reports {
namespace {

using sheet::Cell;
using sheet::Range;
using sheet::Sheet;

constexpr Option sTitle{SettingSection::Calc, "sTitle", "КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА № "};

/// A heading is expected to hold a name of this many letters. Fitting its row is too slow for every card.
constexpr int longDishName = 80;

void write(Sheet& sheet, const CardLayout::Place& place, const QString& text)
{
    if (place)
        sheet.setText(*place, text);
}

/// The office rounds an amount that falls a hair short of half a kopeck down, and the menu takes it up.
void writeAmount(Sheet& sheet, Cell cell, std::optional<double> amount)
{
    // Without an amount the cell keeps what the template has there, so a missing figure does not
    // appear as 0.
    if (amount)
        sheet.setNumber(cell, significant(*amount));
}

/// The day of the dish's first costing. That costing itself has no earlier date and goes by its own.
QDate cardDate(const CardRegistration& card, QDate menuDate)
{
    auto date = parseDate(card.firstDate);
    // zeroDate() stands for a first date that has not been set, so the card's own date takes its
    // place. If the date looked at last cannot be parsed, the menu's date is used.
    if (date == zeroDate())
        date = parseDate(card.date);
    return date ? date->date() : menuDate;
}

} // namespace

// Each of the three readers adds its bad settings to the problems. As this runs once for an
// export, such a setting is reported once and not for each card. The context and the problems are
// kept by reference and must outlive the object.
CostingCard::CostingCard(const Context& context, Problems& problems)
    : context_(context), problems_(problems), layout_(readCardLayout(context.settings, problems)),
      gramsPerUnit_(readGramsPerUnit(context.settings, problems)),
      startingCost_(readStartingCost(context.settings, problems))
{
}

bool CostingCard::Preview_Calc(Sheet& sheet, const ProductLines& lines, QDate datDate, double dDopNac,
                               const QString& sNumRaskl) const
{
    const DishCosting costing = costDish(context_, lines, {gramsPerUnit_, dDopNac, startingCost_}, problems_);

    // Item counts from 1, and the heading needs this line: hence the rule that the dish has at
    // least one.
    writeHeading(sheet, lines.Item(1), sNumRaskl);
    writeDates(sheet, lines.Item(1).registration(), datDate);
    // An example with lFSTr = 7, three products, no markup and no VAT: the products take rows 8 to
    // 10, the two totals 11 and 12, the yield 13. Row 14 stays empty and the signatures take 15 to
    // 17.
    const int totalsRow = writeProducts(sheet, layout_.lFSTr + 1, costing);
    const int emptyRow = writeTotals(sheet, totalsRow, costing);
    writeSignatures(sheet, emptyRow + 1);
    // The card is filled in either case; the result only tells the caller whether a price stands
    // on it.
    return costing.hasPrice();
}

void CostingCard::writeHeading(Sheet& sheet, const MenuProdLine& line, const QString& sNumRaskl) const
{
    write(sheet, layout_.sNameCard, line.dishName());
    if (layout_.sNameCard && line.dishName().size() > longDishName)
        sheet.wrapAndFitRow(*layout_.sNameCard);
    write(sheet, layout_.sTitleCard, context_.settings.text(sTitle));

    const CardRegistration card = line.registration();
    // By default both numbers go to L3, where the second would overwrite the first. They are
    // joined instead: card 12 with costing 3 gives "12/3".
    if (layout_.sNumCard == layout_.sNumCalc) {
        write(sheet, layout_.sNumCard, card.cardNumber + '/' + card.costingNumber);
    } else {
        write(sheet, layout_.sNumCard, card.cardNumber);
        write(sheet, layout_.sNumCalc, card.costingNumber);
    }

    // A name that is not set leaves the one that the user has typed into the template.
    if (const QString name = context_.settings.text(option::Name_Pop); !name.isEmpty())
        write(sheet, layout_.sNamePOP, name);
    if (const QString name = context_.settings.text(option::Name_Org); !name.isEmpty())
        write(sheet, layout_.sNameOrg, name);
    write(sheet, layout_.sRask, sNumRaskl);
}

void CostingCard::writeDates(Sheet& sheet, const CardRegistration& card, QDate menuDate) const
{
    const QDate date = cardDate(card, menuDate);
    // The full date is written only when all three places are the same cell. Otherwise each part
    // goes to its own place, the month as a name.
    if (layout_.sDay == layout_.sMonth && layout_.sMonth == layout_.sYear) {
        write(sheet, layout_.sDay, dateText(date));
    } else {
        write(sheet, layout_.sDay, date.toString("dd"));
        write(sheet, layout_.sMonth, Base_Func_KV::Get_Month_Name(date.month(), false, true));
        write(sheet, layout_.sYear, date.toString("yyyy") + " г.");
    }
    // This is the date of the current costing, not of the first one. It has no fallback: if it
    // cannot be parsed, the cell is left alone.
    if (const auto approved = parseDate(card.date))
        write(sheet, layout_.sDateStamp, dateText(approved->date()));
}

int CostingCard::writeProducts(Sheet& sheet, int firstRow, const DishCosting& costing) const
{
    int row = firstRow;
    for (const DishCosting::Row& product : costing.rows) {
        sheet.setNumber({row, layout_.lNum}, row - firstRow + 1);
        sheet.setText({row, layout_.lName}, product.name);
        // A product used by the piece shows its count as text in place of the weight.
        if (product.pieces)
            sheet.setText({row, layout_.lNorm}, *product.pieces);
        else
            sheet.setNumber({row, layout_.lNorm}, product.norm);
        if (layout_.lNetto)
            sheet.setNumber({row, *layout_.lNetto}, product.net);
        writeAmount(sheet, {row, layout_.lPrice}, product.price);
        writeAmount(sheet, {row, layout_.lSumm}, product.sum);
        ++row;
    }

    // The row has already moved past the last product, hence row - 1. Without products the range
    // would end above its own start.
    const Range table({firstRow, layout_.lNum}, {row - 1, layout_.lSumm});
    Function::Draw_Border_Box(sheet, table);
    Function::Draw_Inner_Borders(sheet, table);
    return row;
}

int CostingCard::writeTotals(Sheet& sheet, int firstRow, const DishCosting& costing) const
{
    int row = firstRow;
    for (const DishCosting::Total& total : costing.totals) {
        sheet.setText({row, layout_.lNum}, total.label);
        writeAmount(sheet, {row, layout_.lSumm}, total.amount);
        ++row;
    }
    const Cell yield{row, layout_.lNorm};
    sheet.setText({row, layout_.lNum}, costing.yieldLabel);
    sheet.setText(yield, costing.yield);

    // The labels are bold down to the yield row, but the sums stop one row earlier, because the
    // yield stands in the norm column.
    sheet.format({{firstRow, layout_.lNum}, {row, layout_.lNum}}, {.bold = true});
    sheet.format({{firstRow, layout_.lSumm}, {row - 1, layout_.lSumm}}, {.bold = true});
    sheet.format(yield, {.bold = true});
    return row + 1;
}

void CostingCard::writeSignatures(Sheet& sheet, int firstRow) const
{
    int row = firstRow;
    for (const Option& title : {option::ZavTit, option::EconTit, option::DirTit})
        sheet.setText({row++, layout_.lName}, context_.settings.text(title));
    // After the loop the row is one past the last title, so the range covers just the three
    // titles.
    sheet.format({{firstRow, layout_.lName}, {row - 1, layout_.lName}}, {.bold = true, .italic = true});
}

} // namespace orimanta::reports
