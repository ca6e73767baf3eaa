#pragma once

#include "settings/settings.h"

namespace orimanta {

namespace Base_Func_KV {

/// Empty for a month outside 1 to 12.
QString Get_Month_Name(int month, bool capital, bool genitive);

} // namespace Base_Func_KV

namespace Function {

/// Monday is day 1.
QString Get_Week_Day_Name(int day, bool capital);

/// "12 руб. 50 коп.", or with the short words "12 р. 50 к.".
QString Format_Rub_Kop(const Settings& settings, double amount, bool shortWords);

} // namespace Function

} // namespace orimanta
