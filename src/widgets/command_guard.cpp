#include "widgets/command_guard.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace orimanta {

bool runHandler(Context& context, const QString& module, const QString& block, const Action& action)
{
    // A handler may yield to the event loop too, and its window must still be there afterwards.
    const QScopedValueRollback running(context.commandRunning, true);
    try {
        action();
        return true;
    } catch (const Error& error) {
        reportFailure(context.prompts, error, module, block);
    } catch (const std::exception& fault) {
        // Even a fault of the program must not take an unsaved menu down with it.
        const Error error(ErrorCode::none, "Внутренняя ошибка программы: " + QString::fromUtf8(fault.what()));
        reportFailure(context.prompts, error, module, block);
    } catch (const ProgramExit&) {
        QCoreApplication::exit();
    }
    return false;
}

bool runCommand(Context& context, const QString& module, const QString& block, const Action& action)
{
    return !context.commandRunning && runHandler(context, module, block, action);
}

} // namespace orimanta
