#pragma once

#include <QKeyEvent>

#include <functional>

namespace orimanta {

/// Shows the target's events of one type to `filter` before the target gets them, for as long as
/// `owner` lives. An answer of true consumes the event. The filter added last sees an event first.
void watchEvents(QObject* target, QEvent::Type type, QObject* owner, std::function<bool(QEvent&)> filter);

/// Removes the filters that the object, or anything inside it, owns.
void stopWatchingEvents(const QObject& owner);

/// The event's key, both Enter keys being Qt::Key_Return.
Qt::Key pressedKey(const QKeyEvent& event);

} // namespace orimanta
