/*
 * Opens workbooks from the menu template as variants are printed and shows them together at the
 * end. blank_ is the sheet being written, while application_ holds the workbooks. Preview_Menu()
 * may be called repeatedly before show(), and problems from all the sheets gather in one list.
 */
#include "reports/blank/menu_blank.h"

#include "reports/templates.h"

#include <QFileInfo>

namespace orimanta::reports {

MenuBlank::MenuBlank(const ReportContext& reports, BlankRequest request)
    : reports_(reports), request_(std::move(request))
{
}

void MenuBlank::Preview_Menu(const ComposedMenu& menu, QDate date)
{
    const auto printDay = [&](const std::vector<int>& variants) {
        // One blank is opened by the first printed day and then kept; otherwise every call starts
        // a new one.
        if (!blank_ || !request_.bInOneBlank)
            openBlank();
        blank_->beginDay(date, request_.bShowDateInList);
        for (const int variant : variants)
            blank_->writeVariant(menu, variant, request_.bShowTitle);
        blank_->endDay();
    };

    std::vector<int> variants = variantNumbers(menu, request_.variant);
    // Done before anything is opened, so a menu without dishes leaves blank_ empty, which show()
    // recognizes.
    std::erase_if(variants, [&](int variant) { return menu.dishes(variant).empty(); });
    if (!request_.bInOneBlank) {
        for (const int variant : variants)
            printDay({variant});
    } else if (!variants.empty()) {
        printDay(variants);
    }
}

void MenuBlank::show()
{
    if (!blank_) {
        reportEmptyMenu(reports_.context.prompts);
        return;
    }
    // Comes first because the last sheet still lacks its frames and sign.
    finishBlank();
    problems_.report(reports_.context.prompts);
    application_->show();
}

void MenuBlank::openBlank()
{
    // Checked before the application is created, so a missing template does not start one.
    const QString path = reports_.context.config.templatePath(Шаблоны::menuBlank);
    if (!QFileInfo(path).isFile())
        throw Error(ErrorCode::fileNotFound, "Не найден шаблон меню: " + path);
    if (!application_)
        application_ = Команды_для_БД_блюд::Create_Excel(reports_.office);

    // The previous sheet must be completed before emplace() replaces its writer.
    finishBlank();
    blank_.emplace(reports_, application_->openTemplate(path).sheet(), problems_);
    blank_->writePointOfSale(request_.pointOfSale);
}

void MenuBlank::finishBlank()
{
    if (blank_)
        blank_->finish();
    blank_.reset();
}

} // namespace orimanta::reports
