#pragma once

#include <QtGlobal>

namespace orimanta::test {

/// With ORIMANTA_LONG_RUN=1 the tests that try many faults, inputs or commands try far more of them.
inline bool isLongRun()
{
    return qEnvironmentVariableIntValue("ORIMANTA_LONG_RUN") == 1;
}

} // namespace orimanta::test
