/*
 * Writes the price list into a new workbook and shows it when it is complete. The list is read and
 * checked before the office is started, then the supplier columns are filled, then two columns for
 * each point of sale. The writing loops all walk the same lines from firstRow down, so the list
 * must not change between them, or markups would land beside the wrong products. Errors from these
 * steps end in the single handler of Show_All_Prod_White_Price.
 */
#include "products/statement/price_statement.h"

#include "products/statement/price_list.h"
#include "settings/options.h"
#include "util/regional.h"

#include <algorithm>

namespace orimanta {

namespace {

using sheet::Range;
using sheet::Sheet;

constexpr int headerRow = 9;
constexpr int firstRow = 10;
constexpr int narrowestNames = 30;
constexpr int widestNames = 70;

// Columns count from 1, so the points start at 9 and take 9 and 10, 11 and 12, and so on.
// markedUpPrice must stay directly after markup, because MarkupColumn puts its formula in the next
// column.
enum Column { code = 1, name, price, roubles, per, unit, markup, markedUpPrice, firstPoint };

/// Repainting the status line for every product would take longer than the whole statement.
constexpr int rowsPerStatus = 500;

void report(Prompts& prompts, const Error& error)
{
    Base_Func_KV::Show_Err_Msg(prompts, "Ошибка выполнения функции: " + error.description(), "mPRods",
                               "Show_All_Prod_White_Price", error.number());
}

// A setting that cannot be read as a number is reported and then counts as a wish to hide unpriced
// products.
bool hidesUnpriced(const Context& context)
{
    try {
        return toNumber(context.settings.text(option::bHideNullProds)) == 1;
    } catch (const Error& error) {
        report(context.prompts, error);
        return true;
    }
}

void formatAsAmounts(Sheet& sheet, int column)
{
    sheet.format(Range::wholeColumn(column), {.numberFormat = "0.000"});
}

/// A column of markups and, beside it, the prices of `baseColumn` raised by them.
class MarkupColumn {
public:
    MarkupColumn(int column, int baseColumn)
        : column_(column), formula_(QString("=RC[%1]*(100+RC[-1])/100").arg(baseColumn - column - 1))
    {
    }

    void write(Sheet& sheet, int row, std::optional<double> percent) const
    {
        // Without a percentage the cell stays empty. The formula counts it as 0 and repeats the
        // base price.
        if (percent)
            sheet.setNumber({row, column_}, *percent);
        sheet.setFormula({row, column_ + 1}, formula_);
    }

private:
    int column_;
    QString formula_;
};

void writeHeader(Sheet& sheet)
{
    sheet.setText({headerRow, code}, "Код продукта");
    sheet.setText({headerRow, name}, "Наименование");
    sheet.setText({headerRow, price}, "Цена");
    sheet.setText({headerRow, unit}, "Ед.изм.");
    sheet.setText({headerRow, markup}, "Наценка, %");
    sheet.setText({headerRow, markedUpPrice}, "Цена с наценкой");
    for (const int column : {code, roubles, per})
        sheet.format(Range::wholeColumn(column), {.alignment = sheet::Alignment::center});
    for (const int column : {price, markup, markedUpPrice}) {
        formatAsAmounts(sheet, column);
        sheet.format(sheet::Cell{headerRow, column}, {.alignment = sheet::Alignment::right});
    }
    sheet.format(Range({headerRow, code}, {headerRow, markedUpPrice}), {.wrap = true});
}

void writePrices(Sheet& sheet, const PriceList& list, StatusLine& status)
{
    const MarkupColumn markups(markup, price);
    int row = firstRow;
    for (const PriceList::Line& line : list.lines) {
        if ((row - firstRow) % rowsPerStatus == 0)
            status.Show_Status(line.name);
        sheet.setNumber({row, code}, line.KodProd);
        sheet.setText({row, name}, line.name);
        // A missing price leaves the cell blank instead of showing 0.
        if (line.price)
            sheet.setNumber({row, price}, *line.price);
        sheet.setText({row, roubles}, "руб.");
        sheet.setText({row, per}, "за");
        sheet.setText({row, unit}, line.unit);
        markups.write(sheet, row, line.markup);
        ++row;
    }
}

void writePointHeader(Sheet& sheet, int column, const QString& pointName)
{
    const Range pair({headerRow, column}, {headerRow, column + 1});
    formatAsAmounts(sheet, column);
    formatAsAmounts(sheet, column + 1);
    // The name goes into the left cell, the one whose content a merged range keeps.
    sheet.setText(pair.first, pointName);
    sheet.merge(pair);
    sheet.format(pair, {.alignment = sheet::Alignment::center, .wrap = true});
}

void writePoints(Sheet& sheet, const PriceList& list)
{
    int column = firstPoint;
    for (const PointOfSale& point : list.points) {
        writePointHeader(sheet, column, point.name);
        // A point's markup is applied on top of the supplier's: a price of 100 with 10% becomes
        // 110, and 20% at the point makes it 132.
        const MarkupColumn markups(column, markedUpPrice);
        int row = firstRow;
        for (const PriceList::Line& line : list.lines) {
            // No entry leaves both cells empty, while an entry without a percentage still gets its
            // formula. The row advances in either case, to stay level with the supplier's line.
            if (const auto found = list.markups.find({point.ID, line.KodProd}); found != list.markups.end())
                markups.write(sheet, row, found->second);
            ++row;
        }
        column += 2;
    }
}

/// In widths of a digit, which a capital letter exceeds by about a third.
int widthOf(const QString& text)
{
    // The division is whole: 12 characters with 6 capitals give 12 + 2 + 1 = 15.
    const auto capitals = std::ranges::count_if(text, [](QChar letter) { return letter.isUpper(); });
    return static_cast<int>(text.size() + capitals / 3 + 1);
}

/// The office is slow to find the height of a wrapped cell, so the column grows instead. Only a name
/// that would push the prices off the screen is wrapped.
void fitNames(Sheet& sheet, const PriceList& list)
{
    int columnWidth = narrowestNames;
    int row = firstRow;
    for (const PriceList::Line& line : list.lines) {
        const int width = widthOf(line.name);
        if (width > widestNames)
            sheet.format(sheet::Cell{row, name}, {.wrap = true});
        // The width reached so far is the lower bound, so the column only grows. Names of 25, 45,
        // 40 and 90 give 30, 45, 45 and 70.
        columnWidth = std::clamp(width, columnWidth, widestNames);
        ++row;
    }
    sheet.setColumnWidth(name, columnWidth);
}

void showStatement(const Context& context, sheet::Office& office)
{
    const bool pricedOnly = hidesUnpriced(context);
    PriceList list = readPriceList(context);
    // This test precedes the filter, so the message concerns a list that was empty as read. A list
    // emptied by the filter still gives a workbook with headings.
    if (list.lines.empty()) {
        context.prompts.message("Не удалось составить таблицу!");
        return;
    }
    // A missing price and a price of 0 are hidden alike.
    if (pricedOnly)
        std::erase_if(list.lines, [](const PriceList::Line& line) { return line.price.value_or(0) == 0; });

    const auto application = Команды_для_БД_блюд::Create_Excel(office);
    Sheet& sheet = application->addWorkbook().sheet();
    writeHeader(sheet);
    writePrices(sheet, list, context.status);
    context.status.Show_Status("Формирование ведомости дополнительных наценок...");
    writePoints(sheet, list);
    fitNames(sheet, list);
    sheet.setPrintSetup({.landscape = true, .headerRow = headerRow});
    application->show();
}

} // namespace

void mProds::Show_All_Prod_White_Price(const Context& context, sheet::Office& office)
{
    const HourGlass busy(context.status);
    context.status.Show_Status("Формирование сводной ведомости цен на продукты...");
    try {
        showStatement(context, office);
        context.status.Show_Status("Формирование ведомости окончено");
    } catch (const Error& error) {
        context.status.Show_Status("Не удалось сформировать ведомость");
        report(context.prompts, error);
    }
}

} // namespace orimanta
