#include "widgets/events.h"

namespace orimanta {

namespace {

class EventWatcher final : public QObject {
public:
    EventWatcher(QEvent::Type type, QObject* owner, std::function<bool(QEvent&)> filter)
        : QObject(owner), type_(type), filter_(std::move(filter))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == type_ && filter_(*event); }

private:
    QEvent::Type type_;
    std::function<bool(QEvent&)> filter_;
};

} // namespace

void watchEvents(QObject* target, QEvent::Type type, QObject* owner, std::function<bool(QEvent&)> filter)
{
    target->installEventFilter(new EventWatcher(type, owner, std::move(filter)));
}

void stopWatchingEvents(const QObject& owner)
{
    for (QObject* child : owner.findChildren<QObject*>())
        delete dynamic_cast<EventWatcher*>(child);
}

Qt::Key pressedKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(event.key());
}

} // namespace orimanta
