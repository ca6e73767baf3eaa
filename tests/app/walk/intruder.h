#pragma once

#include "stage.h"

#include <QTimer>

namespace orimanta::test {

/// Acts whenever the program yields to the event loop in the middle of its work: chooses menu items,
/// presses buttons and closes windows. None of it may take effect. Keys and clicks wait in their queue
/// at such times, but the requests of a screen reader, for one, do not.
class Intruder {
public:
    Intruder(Stage& stage, unsigned seed);

    /// The work must not run the event loop itself, so that every yield is the program's.
    void during(const std::function<void()>& work);

    int atStatusLine = 0;
    int atOfficeWait = 0;

private:
    void waitForOffice();
    void intrude();
    void tryAnything();

    Stage& stage_;
    Dice dice_; ///< its own: how often a timer fires must not change the course of the walk
    QTimer yielded_;
    bool waitingForOffice_ = false;
};

} // namespace orimanta::test
