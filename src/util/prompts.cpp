/*
 * Turns errors into message boxes. A failed command passes through reportFailure, which adds its
 * fixed heading, to reportError, which picks the plain or the detailed box.
 */
#include "util/prompts.h"

namespace orimanta {

void Base_Func_KV::Show_Err_Msg(Prompts& prompts, const QString& text, const QString& module,
                                const QString& block, int code)
{
    // Module and block keep their lines even when empty, so the code is the fourth line of a
    // one-line text.
    prompts.message(text + '\n' + module + '\n' + block + "\nКод: " + QString::number(code), Icon::critical,
                    vendorTitle);
}

void reportError(Prompts& prompts, const Error& error, const QString& heading, const QString& module,
                 const QString& block)
{
    // With its own box the error loses the heading, module, block and code.
    if (error.hasOwnBox())
        prompts.message(error.description(), Icon::critical);
    else
        Base_Func_KV::Show_Err_Msg(prompts, heading + "\n" + error.description(), module, block,
                                   error.number());
}

void reportFailure(Prompts& prompts, const Error& error, const QString& module, const QString& block)
{
    reportError(prompts, error, "Ошибка выполнения функции:", module, block);
}

} // namespace orimanta
