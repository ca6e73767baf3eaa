#pragma once

#include <QString>

namespace orimanta {

/// How a long command shows that it is at work.
class StatusLine {
public:
    virtual ~StatusLine() = default;

    /// Writes the status text and lets the windows repaint. The user's keys and clicks wait until
    /// the command has ended.
    virtual void Show_Status(const QString& text) = 0;
    /// Calls nest: the pointer is normal again when every false has had its true.
    virtual void Set_Hour_Glass(bool done) = 0;
};

/// Shows the hourglass until the end of the scope.
class HourGlass {
public:
    explicit HourGlass(StatusLine& status) : status_(status) { status_.Set_Hour_Glass(false); }
    ~HourGlass() { status_.Set_Hour_Glass(true); }
    Q_DISABLE_COPY_MOVE(HourGlass)

private:
    StatusLine& status_;
};

} // namespace orimanta
