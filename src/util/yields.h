#pragma once

#include <QString>

namespace orimanta::Base_Func_KV {

/// The value of a composite yield such as "150/50". A part that is no number restarts the sum.
double Sum_Out(QStringView yield);

/// Whether a typed character may enter a numeric field; yield fields allow the slashes too.
bool Is_Num_Key(int keyAscii, bool allowSlash);

} // namespace orimanta::Base_Func_KV
