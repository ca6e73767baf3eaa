/*
 * Sums the products of a composed menu into one row per product code and writes those rows into a
 * workbook made from a template. buildStatement walks the variants, their dishes and the product
 * lines of each dish, and AddProdInVed adds every line to its row. ExportSvodVedToExcel takes all
 * positions from the template's named ranges, so the layout can move without a change here.
 */
#include "reports/statement/products_statement.h"

#include "reports/menu_selection.h"
#include "util/regional.h"

#include <algorithm>

namespace orimanta::reports {
namespace {

void AddProdInVed(VedProds& statement, const MenuProdLine& line, double portions)
{
    const int code = line.productCode();
    // The row is looked up by code alone, so the name comes from the line that used the product
    // first. A new row goes to the end, which keeps the order of first use, and insert gives back
    // a valid iterator to it.
    auto row = std::ranges::find(statement, code, &StatementRow::code);
    if (row == statement.end())
        row = statement.insert(row, {code, line.FullName});
    // A line with a Brutto of 50 in a dish of 20 portions adds 1000 to gross.
    row->gross += line.Brutto * portions;
    row->net += line.Netto * portions;
}

void fill(sheet::Sheet& sheet, const sheet::Range& range, const QString& text)
{
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int column = range.first.column; column <= range.last.column; ++column)
            sheet.setText({row, column}, text);
    }
}

} // namespace

VedProds buildStatement(ComposedMenu& menu, int lNumMenu)
{
    VedProds statement;
    for (const int variant : variantNumbers(menu, lNumMenu)) {
        for (int position = 1; position <= menu.dishes(variant).Count(); ++position) {
            MenuLine& dish = menu.dish(variant, position);
            const ProductLines& lines = menu.productLines(dish.storeIndex());
            // This must come before the loop below reads portions(). The products of such a dish
            // still get their rows, and a dish without product lines keeps its text.
            if (!lines.empty() && !parseNumber(dish.portionsText()))
                dish.setPortionsText("0");
            for (const MenuProdLine& line : lines)
                AddProdInVed(statement, line, dish.portions());
        }
    }
    return statement;
}

void ExportSvodVedToExcel(sheet::Workbook& workbook, const VedProds& statement, QDate dtDate,
                          const QString& enterprise, const PieceRules& pieces)
{
    const int firstRow = workbook.namedRange("Старт_Табл").first.row;
    const int codeColumn = workbook.namedRange("Код_Кол").first.column;
    const int nameColumn = workbook.namedRange("Имя_Кол").first.column;
    const int grossColumn = workbook.namedRange("Брутто_Кол").first.column;
    const int netColumn = workbook.namedRange("Нетто_Кол").first.column;

    sheet::Sheet& sheet = workbook.sheet();
    fill(sheet, workbook.namedRange("Предпр_Имя"), enterprise);
    fill(sheet, workbook.namedRange("Дата_Яч"), dateText(dtDate));

    int row = firstRow;
    for (const StatementRow& product : statement) {
        sheet.setText({row, codeColumn}, QString::number(product.code));
        sheet.setText({row, nameColumn}, product.name);
        // A product that converts to pieces gets that count as text in the gross column; otherwise
        // the cell holds the gross as a number.
        if (const auto count = pieces.Convert_To_Pieces(product.gross, product.code, true))
            sheet.setText({row, grossColumn}, *count);
        else
            sheet.setNumber({row, grossColumn}, product.gross);
        sheet.setNumber({row, netColumn}, product.net);
        ++row;
    }

    constexpr auto thin = sheet::Line::thin;
    // The loop leaves row one past the last product: three products from row 8 give a frame over
    // rows 8 to 10. The statement must not be empty, or the range would end above its start.
    sheet.drawBorders({{firstRow, codeColumn}, {row - 1, netColumn}},
                      {.outline = thin, .betweenRows = thin, .betweenColumns = thin});
}

} // namespace orimanta::reports
