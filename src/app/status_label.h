#pragma once

#include "util/status_line.h"

#include <QLabel>
#include <QPointer>

namespace orimanta {

/// Lets the windows repaint in the middle of a command. Keys and clicks stay in their queue, so the
/// user cannot start a second command over the first.
void repaintWindows();

/// The main window's status label and the mouse pointer.
class StatusLabel final : public StatusLine {
public:
    void attach(QLabel* label) { label_ = label; }

    void Show_Status(const QString& text) override;
    void Set_Hour_Glass(bool done) override;

private:
    QPointer<QLabel> label_;
    int hourGlasses_ = 0;
};

} // namespace orimanta
