/*
 * Checks how windows run their commands and how a host shows, reuses, closes and places them. The
 * guard tests start a command or handler and try others from inside it, since the refusal lasts
 * only while the outer one runs. The hosted tests open windows in an MDI area and look at their
 * frames, at which one is active and at the placement kept in the settings. Checks that a window
 * is really gone come after settle(), because a closed window still awaits deletion.
 */
#include "widgets/sample_window.h"
#include "widgets/text_box.h"
#include "widgets/window_host.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace orimanta::test {
namespace {

using CommandGuard = WindowTest;

TEST_F(CommandGuard, ReportsAnErrorWithItsModuleAndBlockAndStaysUsable)
{
    // The text joins the error, the module, the command's block name and the error code, one to a
    // line.
    canteen.prompts.expectMessage("База занята\nfSample\ncmdAdd_Click\nКод: 3009");
    EXPECT_FALSE(window.command("cmdAdd_Click", [] { throw sampleError(); }));
    EXPECT_TRUE(window.command("cmdAdd_Click", [] {}));
}

TEST_F(CommandGuard, ARunningCommandLetsHandlersRunButNoCommandOrClosingInAnyWindow)
{
    SampleWindow other(canteen.context);
    other.show();
    QStringList log;
    auto* button = other.make<QPushButton>("cmdDel");
    auto* box = other.make<TextBox>("txtOut");
    other.onCommand(button, &QPushButton::clicked, "click", [&] { log << "command"; });
    other.onEvent(box, &TextBox::textChanged, "change", [&](const QString& text) { log << text; });

    window.command("long", [&] {
        // click() and setText() emit at once, so both slots are tried while the outer command is
        // still running.
        button->click();
        box->setText("handler");
        EXPECT_FALSE(other.close());
    });
    // The refused command is dropped and not queued: it is missing here although the outer command
    // has ended.
    EXPECT_EQ(log, QStringList{"handler"});

    button->click();
    EXPECT_EQ(log.last(), "command");
    EXPECT_TRUE(other.close());
}

TEST_F(CommandGuard, ARunningHandlerKeepsCommandsAndClosingOutToo)
{
    window.show();
    window.handler("Load_Dates", [&] {
        EXPECT_FALSE(window.command("cmdDel_Click", [] {}));
        EXPECT_FALSE(window.close());
    });
    EXPECT_TRUE(window.close());
}

TEST_F(CommandGuard, ProgramExitEndsTheEventLoop)
{
    // The exit can only end a loop that is running, so the command is started by a timer from
    // within exec().
    QTimer::singleShot(0, &window, [&] { window.command("decode", [] { throw ProgramExit(); }); });
    // If the exit does not end the loop, this ends it with 1 after five seconds, so the test fails
    // instead of hanging.
    QTimer::singleShot(5000, &window, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

// A separate type, because the host keeps one window for each class. It also lets a test choose
// how a stored minimised state opens and where a window without a stored position goes.
struct RememberingWindow : SampleWindow {
    explicit RememberingWindow(Context& context, StoredMinimised minimised = StoredMinimised::opensNormal,
                               std::optional<QPoint> unstoredPosition = std::nullopt)
        : SampleWindow(context)
    {
        rememberPlacement(minimised, unstoredPosition);
    }
};

class Hosted : public testing::Test {
protected:
    Hosted()
    {
        area.resize(1000, 600);
        showActive(area);
    }

    QString stored(const QString& key) const { return canteen.settings.text("Проба", key); }

    Canteen canteen;
    QMdiArea area;
    // Declared last because it is built from the two members above; it is also destroyed before
    // them.
    WindowHost host{canteen.context, area};
};

TEST_F(Hosted, AClosedWindowThatAwaitsDeletionNeitherFollowsTheBasesNorComesBack)
{
    auto* window = host.show<SampleWindow>();
    int switches = 0;
    window->onEvent(&canteen.bases, &BaseSwitcher::switched, "Form_Load", [&] { ++switches; });
    canteen.bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    // Nothing has processed events since, so the window object still exists and the pointer can be
    // used below, though the window counts as closed.
    window->frame()->close();
    canteen.bases.switchTo(BaseKind::costing, {});
    EXPECT_EQ(switches, 1);
    window->bringToFront();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Hosted, AWindowExistsOnceUntilItIsClosed)
{
    const QPointer first = host.show<SampleWindow>();
    EXPECT_EQ(first->size(), QSize(400, 300));
    // A window of a derived class comes and goes in between; asking for SampleWindow must still
    // give the first one.
    host.show<RememberingWindow>()->closeWindow();
    first->hideWindow();
    EXPECT_FALSE(first->frame()->isVisible());

    EXPECT_EQ(host.show<SampleWindow>(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isActiveChild());

    int closings = 0;
    QObject::connect(first, &ChildWindow::closing, [&] { ++closings; });
    // A window may close itself from its own command. It is gone for the host at once, so the next
    // show makes a new one, while the old object lives until settle().
    first->command("cInst_Click", [&] { first->closeWindow(); });
    EXPECT_NE(host.show<SampleWindow>(), first);
    settle();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(first.isNull());

    host.find<SampleWindow>()->close();
    settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(Hosted, ClosingAWindowReturnsToTheOneUsedBeforeIt)
{
    struct Third : SampleWindow {
        using SampleWindow::SampleWindow;
    };
    host.show<SampleWindow>();
    ChildWindow* usedBefore = host.show<RememberingWindow>();
    // Three classes are needed, as one class has one window. With only two, the window returned to
    // could not be told from any other that was left.
    host.show<Third>()->closeWindow();
    settle();
    EXPECT_TRUE(usedBefore->isActiveChild());
}

TEST_F(Hosted, CtrlF4AndCtrlWCloseTheActiveWindowAndNoOther)
{
    struct Other : ChildWindow {
        explicit Other(Context& context) : ChildWindow(context, "fOther", "Другое", {3000, 3000}) {}
    };
    for (const Qt::Key key : {Qt::Key_F4, Qt::Key_W}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        ChildWindow* other = host.show<Other>();
        const QPointer<ChildWindow> active = host.show<SampleWindow>();
        auto* box = active->make<TextBox>("txtOut");
        box->show();
        // The key goes to a text box inside the window, so the shortcut has to work while a child
        // has the focus.
        press(box, key, Qt::ControlModifier);
        settle();
        EXPECT_TRUE(active.isNull());
        EXPECT_TRUE(other->isActiveChild());

        press(other, Qt::Key_F4);
        press(other, Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(other->isClosed()) << "only with Ctrl";
        // Closed so that the second key starts again with new windows.
        other->closeWindow();
        settle();
    }
}

TEST_F(Hosted, AWindowThatCannotLoadIsReportedAndLeavesNoFrame)
{
    struct Failing : SampleWindow {
        // The throw comes after the base part is built, so the host has to drop a half-made window
        // together with its frame.
        explicit Failing(Context& context) : SampleWindow(context) { throw sampleError(); }
    };
    canteen.prompts.expectMessage("База занята");
    EXPECT_EQ(host.show<Failing>(), nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(Hosted, AFixedFrameKeepsItsSize)
{
    auto* window = host.load<SampleWindow>();
    // Fixed before the window is brought to the front; the later resize to 700 by 500 must leave
    // the contents at 400 by 300.
    window->setFixedFrame();
    window->bringToFront();
    window->frame()->resize(700, 500);
    EXPECT_EQ(window->size(), QSize(400, 300));
}

TEST_F(Hosted, PlacementIsStoredInTwipsOnceADragHasEnded)
{
    QWidget* frame = host.show<RememberingWindow>()->frame();
    frame->setGeometry(30, 20, 500, 410);
    // Nothing is written while the geometry may still be changing; the wait below gives the
    // delayed save its time.
    EXPECT_EQ(stored("Width"), "");
    // A pixel is 15 twips here: the width 500 becomes 7500 and the top 20 becomes 300.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored("Width") == "7500"; }));
    EXPECT_EQ(stored("Top"), "300");

    frame->move(40, 50);
    // Closing straight after the move leaves no time for the delayed save, so the close itself has
    // to store the new position.
    frame->close();
    EXPECT_EQ(host.show<RememberingWindow>()->frame()->geometry(), QRect(40, 50, 500, 410));
}

TEST_F(Hosted, AMaximisedWindowStoresOnlyItsStateAndMaximisesNoOther)
{
    QWidget* frame = host.show<RememberingWindow>()->frame();
    frame->showMaximized();
    frame->close();
    EXPECT_EQ(stored("WindowState"), "2");
    // The maximised size is not stored, as it would otherwise replace the size to return to.
    EXPECT_EQ(stored("Width"), "");

    frame = host.show<RememberingWindow>()->frame();
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->size(), area.viewport()->size());
    struct Other : ChildWindow {
        explicit Other(Context& context) : ChildWindow(context, "fOther", "Другое", {3000, 3000}) {}
    };
    // A QMdiArea by default hands the maximised state on to the next window activated, which must
    // not happen here.
    EXPECT_FALSE(host.show<Other>()->frame()->isMaximized());
    EXPECT_TRUE(frame->isMaximized());
}

TEST_F(Hosted, AWindowLeftMinimisedOpensAsItsClassAsks)
{
    // The state 1 stands for minimised, and 7500 twips give 7500 / 15 = 500 pixels, the width
    // expected of the normal window.
    canteen.settings.update("Проба", {{"WindowState", "1"}, {"Width", "7500"}});
    QWidget* frame = host.show<RememberingWindow>()->frame();
    EXPECT_FALSE(frame->isMinimized() || frame->isMaximized());
    EXPECT_EQ(frame->width(), 500);
    frame->close();
    EXPECT_TRUE(host.show<RememberingWindow>(StoredMinimised::opensMaximised)->frame()->isMaximized());
}

TEST_F(Hosted, AWindowNeverPlacedOpensWhereItIsMadeOrWhereItsClassAsks)
{
    host.show<SampleWindow>();
    QWidget* frame = host.show<RememberingWindow>()->frame();
    EXPECT_NE(frame->pos(), QPoint(0, 0));
    frame->close();
    frame = host.show<RememberingWindow>(StoredMinimised::opensNormal, QPoint(0, 0))->frame();
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    // A window that was opened and closed but never moved stores no position, so the next one
    // still counts as never placed.
    EXPECT_EQ(stored("Left"), "");
}

TEST_F(Hosted, NoStoredValuePutsAWindowOutOfSight)
{
    // In turn: no number, far off to the left and top, zero, far too large, and beyond the range
    // of an int. Each goes into all five keys at once, and the frame must still lie wholly inside
    // the area.
    for (const QString value : {"много", "-90000", "0", "900000", "1e300"}) {
        SCOPED_TRACE(value.toStdString());
        for (const char* key : {"WindowState", "Height", "Width", "Top", "Left"})
            canteen.settings.save("Проба", key, value);
        QWidget* frame = host.show<RememberingWindow>()->frame();
        EXPECT_TRUE(area.viewport()->rect().contains(frame->geometry()));
        EXPECT_GE(frame->height(), 300);
        frame->close();
    }
}

} // namespace
} // namespace orimanta::test
