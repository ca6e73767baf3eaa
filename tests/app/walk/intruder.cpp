/*
 * Tries commands while the program is in the middle of other work, and checks that they change
 * nothing. A timer drives this during during(), and the office calls in before each of its steps.
 * Each attempt is framed by two snapshots of the visible state, which must be equal.
 */
#include "intruder.h"

#include "hands.h"
#include "widgets/popup.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace orimanta::test {

// The inverted seed keeps these draws apart from a generator that starts with the seed itself.
Intruder::Intruder(Stage& stage, unsigned seed) : stage_(stage), dice_(~seed)
{
    QObject::connect(&yielded_, &QTimer::timeout, [this] { intrude(); });
    stage.office.beforeStep = [this](MemoryOffice::Step) { waitForOffice(); };
}

void Intruder::during(const std::function<void()>& work)
{
    // An interval of 0 fires as soon as the event loop runs. The guard below stops the timer even
    // if the work throws.
    yielded_.start(0);
    const auto stop = qScopeGuard([this] { yielded_.stop(); });
    work();
}

void Intruder::waitForOffice()
{
    // Restored on the way out, also when the simulated failure below is thrown.
    const QScopedValueRollback waiting(waitingForOffice_, true);
    repaintWindows();
    // Uses the dice of the walk: this happens once per office step, not once per timer tick.
    if (stage_.dice.chance(2)) {
        stage_.journal.note("the office fails");
        throw Error(stage_.dice.oneOf<ErrorCode>({ErrorCode::officeUnavailable, ErrorCode::officeFailure}),
                    "LibreOffice не отвечает");
    }
}

void Intruder::intrude()
{
    // A box keeps everybody out, and a program that is starting has no windows yet.
    if (QApplication::activeModalWidget() || !stage_.main().isVisible())
        return;
    ++(waitingForOffice_ ? atOfficeWait : atStatusLine);

    const auto state = [this] {
        return std::tuple(stage_.main().isVisible(), stage_.main().windowTitle(), stage_.windows(),
                          stage_.menu().storeSize(), stage_.user.boxes, stage_.office.applications);
    };
    const auto before = state();
    tryAnything();
    EXPECT_TRUE(state() == before) << "a command ran in the middle of other work";
}

void Intruder::tryAnything()
{
    ChildWindow* window = dice_.oneOf(stage_.windows());
    QList<std::pair<QString, std::function<void()>>> attempts;
    const auto offerItemOf = [&](const QWidget* menu) {
        if (QAction* item = menu ? dice_.oneOf(enabledItems(*menu)) : nullptr)
            attempts.append({item->text(), [item] { item->trigger(); }});
    };

    // Always on offer, so the list of attempts is never empty.
    attempts.append({"close the program", [this] { stage_.main().close(); }});
    offerItemOf(stage_.main().menuBar());
    if (window) {
        attempts.append({"close " + window->objectName(), [window] { window->frame()->close(); }});
        offerItemOf(dice_.oneOf(window->findChildren<Popup*>()));
        // Disabled buttons may be drawn too; click() does nothing on them.
        if (QPushButton* button = dice_.oneOf(window->findChildren<QPushButton*>()))
            attempts.append({button->objectName(), [button] { button->click(); }});
    }

    const auto [name, attempt] = dice_.oneOf(attempts);
    stage_.journal.note("meanwhile " + name);
    attempt();
}

} // namespace orimanta::test
