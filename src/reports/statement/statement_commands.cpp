/*
 * Builds the products statement of a composed menu and either shows it in a workbook made from the
 * template or records it as a stock write-off. Both ways go through buildStatement and refuse an
 * empty statement with the same message. Showing runs in two guarded steps, first the statement
 * and then the workbook, and the result of showStatement tells the loop over the variants whether
 * to go on.
 */
#include "reports/statement/statement_commands.h"

#include "reports/problems.h"
#include "reports/statement/write_off.h"
#include "reports/templates.h"
#include "settings/options.h"

#include <QFileInfo>

namespace orimanta::reports {
namespace {

constexpr int mainWarehouse = 1;

void reportEmptyStatement(Prompts& prompts)
{
    prompts.message("Ведомость продуктов не заполнена!", Icon::critical);
}

/// False after a failure that the next statement would meet as well.
bool showStatement(const ReportContext& reports, ComposedMenu& menu, QDate date, int variant)
{
    const Context& context = reports.context;
    // The menu gets its "0" portion counts whatever becomes of the export.
    VedProds statement;
    if (!runExport(context, [&] { statement = buildStatement(menu, variant); }))
        return false;
    // A missing template would stop each later variant too, so false ends the loop in
    // Preview_Select_Menu_Prods after one message.
    const QString path = context.config.templatePath(Шаблоны::productsStatement);
    if (!QFileInfo(path).isFile()) {
        context.prompts.message("Не найден шаблон ведомости: " + path, Icon::critical);
        return false;
    }
    return runExport(context, [&] {
        // An empty statement is reported, but the work returns normally and the result is true.
        // The next variant still gets its turn.
        if (statement.empty()) {
            reportEmptyStatement(context.prompts);
            return;
        }
        const auto application = Команды_для_БД_блюд::Create_Excel(reports.office);
        ExportSvodVedToExcel(application->openTemplate(path), statement, date,
                             context.settings.text(option::Name_Pop), context.pieces);
        // Reached only when the sheet has been filled, since an Error above leaves the work at
        // once.
        application->show();
    });
}

} // namespace

void CalcVedProd(const ReportContext& reports, ComposedMenu& menu, QDate date, int lNumMenu)
{
    showStatement(reports, menu, date, lNumMenu);
}

void Preview_Select_Menu_Prods(const ReportContext& reports, ComposedMenu& menu, QDate date,
                               const MenuSelection& selection)
{
    // Each variant gets a workbook of its own here, whereas CalcVedProd with allVariants adds them
    // all into one statement.
    for (const int variant : variantNumbers(menu, selection.selectedVariant())) {
        if (!showStatement(reports, menu, date, variant))
            return;
    }
}

void writeOffMenu(const Context& context, ComposedMenu& menu, QDate date)
{
    // The note is optional, so Cancel only leaves it empty.
    const QString note = context.prompts.input("Оставьте примечание к операции:").value_or(QString());
    try {
        const VedProds statement = buildStatement(menu, allVariants);
        if (statement.empty()) {
            reportEmptyStatement(context.prompts);
            return;
        }
        // The confirmation below follows only when the save has returned; an Error skips it and
        // goes to the handler.
        SaveVedToCalc(context, statement, date, mainWarehouse, note);
        context.prompts.message("Ведомость подготовлена для списания");
    } catch (const Error& error) {
        reportFailure(context.prompts, error, "frmMenu", "SaveVedToCalc");
    }
}

} // namespace orimanta::reports
