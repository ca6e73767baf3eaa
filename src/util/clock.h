#pragma once

#include <QDateTime>

namespace orimanta {

class Clock {
public:
    virtual ~Clock() = default;

    /// What the wall clock shows, to the second, without a time zone.
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

} // namespace orimanta
