/*
 * Passes on the office's factory call, absorbing one Error of any code with a second attempt.
 */
#include "sheet/office.h"

#include "error.h"

namespace orimanta::Команды_для_БД_блюд {

std::unique_ptr<sheet::Application> Create_Excel(sheet::Office& office)
{
    try {
        return office.newApplication();
    } catch (const Error&) {
        return office.newApplication();
    }
}

} // namespace orimanta::Команды_для_БД_блюд
