/*
 * Opens a document template itself in Excel, so that the user's edits go into the template. A file
 * that is not there is reported before Excel is asked for, and an Error after that ends in a
 * message too.
 */
#include "reports/templates.h"

#include "sheet/office.h"

#include <QFileInfo>

namespace orimanta::Шаблоны {

void Open_Template(const ReportContext& reports, const QString& fileName)
{
    const Context& context = reports.context;
    const QString path = context.config.templatePath(fileName);
    if (!QFileInfo(path).isFile()) {
        context.prompts.message("Не найден шаблон: " + path, Icon::critical);
        return;
    }
    try {
        const HourGlass hourGlass(context.status);
        const auto application = Команды_для_БД_блюд::Create_Excel(reports.office);
        application->editTemplate(path);
        application->show();
    } catch (const Error& error) {
        // Only a lost office gets the fixed text that asks the user to try again.
        const QString text = error.code() == ErrorCode::officeUnavailable
                                 ? "Закрыт сеанс Excel, повторите просмотр документа!"
                                 : error.description();
        Base_Func_KV::Show_Err_Msg(context.prompts, text, "Шаблоны", "Open_Template");
    }
}

} // namespace orimanta::Шаблоны
