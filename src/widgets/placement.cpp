/*
 * Stores a frame's state, size and position in the settings and brings them back. Saving on change
 * runs through an event filter that waits for moves and resizes to pause and then calls
 * Save_Form_Placement, unless the placement equals the last one it handled. Restoring applies the
 * stored state or geometry and finishes with keepInSight, so that a smaller screen or parent does
 * not leave the frame outside.
 */
#include "widgets/placement.h"

#include "widgets/stored_layout.h"
#include "widgets/twips.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace orimanta {

namespace {

// The numbers are what the settings hold under "WindowState", so changing them would misread
// stored layouts.
enum StoredState { normal = 0, minimised = 1, maximised = 2 };

StoredState stateOf(const QWidget& frame)
{
    // A minimised window can carry the maximised state as well, so this test has to come first.
    if (frame.isMinimized())
        return minimised;
    return frame.isMaximized() ? maximised : normal;
}

// Belongs to the frame as its child object and is destroyed with it.
class PlacementSaver final : public QObject {
public:
    PlacementSaver(Settings& settings, QWidget& frame) : QObject(&frame), settings_(settings), frame_(frame)
    {
        rest_.setSingleShot(true);
        rest_.setInterval(std::chrono::milliseconds(400));
        connect(&rest_, &QTimer::timeout, this, &PlacementSaver::save);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (frame_.isVisible())
                rest_.start();
            break;
        case QEvent::Close:
        case QEvent::Hide:
            // A frame that closes or hides during the wait is saved at once, while its placement
            // can still be read.
            if (rest_.isActive())
                save();
            break;
        default:
            break;
        }
        return false;
    }

private:
    using Placement = std::pair<StoredState, QRect>;

    Placement current() const { return {stateOf(frame_), {frame_.pos(), frame_.size()}}; }

    void save()
    {
        rest_.stop();
        // Showing a frame sends it the same events as moving it.
        if (std::exchange(saved_, current()) == current())
            return;
        saveLayoutQuietly([this] { Реестр::Save_Form_Placement(settings_, frame_); });
    }

    Settings& settings_;
    QWidget& frame_;
    // Reads frame_, which must therefore stay declared above it. Only a placement that differs
    // from the one at construction is saved.
    Placement saved_ = current();
    QTimer rest_;
};

} // namespace

void Реестр::Save_Form_Placement(Settings& settings, const QWidget& frame)
{
    const auto twips = [](int pixels) { return QString::number(toTwips(pixels)); };
    std::vector<Settings::Entry> entries{{"WindowState", QString::number(stateOf(frame))}};
    if (stateOf(frame) == normal) {
        entries.insert(entries.end(), {{"Height", twips(frame.height())},
                                       {"Width", twips(frame.width())},
                                       {"Top", twips(frame.y())},
                                       {"Left", twips(frame.x())}});
    }
    settings.update(frame.windowTitle(), entries);
}

void Реестр::Restore_Form_Placement(const Settings& settings, QWidget& frame, StoredMinimised whenMinimised,
                                    std::optional<QPoint> unstoredPosition)
{
    const auto stored = [&](const char* key) {
        return storedLayoutNumber(settings, frame.windowTitle(), key);
    };
    const auto pixels = [&](const char* key, int current) {
        return toPixels(stored(key).value_or(toTwips(current)));
    };

    // With opensNormal a stored 1 opens as a normal frame, as does a missing state or an unknown
    // number such as 7.
    const int state = stored("WindowState").value_or(normal);
    if (state == maximised || (state == minimised && whenMinimised == StoredMinimised::opensMaximised)) {
        frame.setWindowState(Qt::WindowMaximized);
        return;
    }
    const QSize size(pixels("Width", frame.width()), pixels("Height", frame.height()));
    // One stored dimension of zero or less makes the whole size empty, and the frame then keeps
    // its current size.
    if (!size.isEmpty())
        frame.resize(size.expandedTo(frame.minimumSizeHint()));
    const QPoint made = unstoredPosition.value_or(frame.pos());
    // Each coordinate falls back on its own: a stored "Top" still applies when "Left" is missing.
    frame.move(pixels("Left", made.x()), pixels("Top", made.y()));
    keepInSight(frame);
}

void savePlacementOnChange(Settings& settings, QWidget& frame)
{
    // Each call adds another saver, so one call per frame is enough.
    frame.installEventFilter(new PlacementSaver(settings, frame));
}

void keepInSight(QWidget& frame)
{
    const QRect area = frame.isWindow() ? frame.screen()->availableGeometry() : frame.parentWidget()->rect();
    // Shrinking comes first because the limits below depend on the final size. In an area from 0
    // to 1000, a frame 300 wide at x 900 moves to 700. If a minimum size keeps the frame larger
    // than the area, the outer max keeps its top left corner in view.
    frame.resize(frame.size().boundedTo(area.size()));
    frame.move(std::max(area.x(), std::min(frame.x(), area.x() + area.width() - frame.width())),
               std::max(area.y(), std::min(frame.y(), area.y() + area.height() - frame.height())));
}

} // namespace orimanta
