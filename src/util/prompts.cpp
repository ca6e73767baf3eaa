#include "util/prompts.h"

namespace orimanta {

void Base_Func_KV::Show_Err_Msg(Prompts& prompts, const QString& text, const QString& module,
                                const QString& block, int code)
{
    prompts.message(text + '\n' + module + '\n' + block + "\nКод: " + QString::number(code), Icon::critical,
                    vendorTitle);
}

bool showOwnBox(Prompts& prompts, const Error& error)
{
    if (!error.hasOwnBox())
        return false;
    prompts.message(error.description(), Icon::critical);
    return true;
}

void reportFailure(Prompts& prompts, const Error& error, const QString& module, const QString& block)
{
    if (showOwnBox(prompts, error))
        return;
    Base_Func_KV::Show_Err_Msg(prompts, "Ошибка выполнения функции:\n" + error.description(), module, block,
                               error.number());
}

} // namespace orimanta
