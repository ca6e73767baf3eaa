/*
 * Gives the local time cut to the second and labelled as UTC, so 14:05:09.730 on the wall clock
 * becomes 14:05:09 whatever the zone.
 */
#include "util/clock.h"

namespace orimanta {

QDateTime SystemClock::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    return {local.date(), local.time().addMSecs(-local.time().msec()), Qt::UTC};
}

} // namespace orimanta
