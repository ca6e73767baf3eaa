#include "inspector.h"
#include "intruder.h"
#include "moves.h"
#include "support/long_run.h"
#include "support/widgets.h"

#include <QApplication>

#include <iostream>

namespace orimanta::test {
namespace {

void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

/// A user who does anything in any order, on a data folder of their own.
class Walk {
public:
    explicit Walk(unsigned seed) : stage_(seed), intruder_(stage_, seed), inspector_(stage_) {}

    /// Goes on beyond that many steps until every move has had its effect; stops at the first failure.
    void run(int steps)
    {
        const auto goesOn = [&] {
            return steps_ < steps || (!missedMoves().isEmpty() && steps_ < mostSteps);
        };
        while (goesOn() && !testing::Test::HasFailure()) {
            if (steps_ >= restarts_ * stepsPerRun + stepsPerRun)
                restart();
            if (stage_.dice.chance(10))
                rush();
            else
                step(drawMove());
        }
        report();
        if (!testing::Test::HasFailure())
            expectCoverage();
    }

private:
    static constexpr int stepsPerRun = 350;
    static constexpr int mostSteps = 6000;

    /// From a deck, so that even a short walk tries every move.
    const Move& drawMove()
    {
        if (deck_.isEmpty()) {
            for (const Move& move : moves_)
                deck_.insert(0, move.weight + (isMissed(move) && steps_ > 0 ? 4 : 0), &move);
        }
        return *deck_.takeAt(stage_.dice.below(deck_.size()));
    }

    void step(const Move& move)
    {
        begin(move);
        act([&] { goTo(move.place); });

        const auto witness = [&] { return move.witness ? move.witness(stage_) : QString(); };
        const QString before = witness();
        act([&] { make(move); });
        if (witness() != before)
            effective_ << move.name;
    }

    /// Input that has queued up arrives at one go, before closed windows and editors are deleted.
    void rush()
    {
        act([&] {
            for (int left = 4; left > 0; --left) {
                const Move& move = drawMove();
                begin(move);
                stage_.journal.note("in a rush");
                goTo(move.place);
                make(move);
                closePopups();
                inspector_.inspect();
            }
        });
    }

    void begin(const Move& move)
    {
        stage_.journal.beginStep(++steps_, move.name);
        stepsWithDishes_ += stage_.menu().hasDishes();
        mostDishes_ = std::max(mostDishes_, stage_.menu().storeSize());
        // Painting at every step would take most of the time.
        stage_.main().setUpdatesEnabled(steps_ % 20 == 0);
    }

    void goTo(const Place& place)
    {
        if (!place.window.isEmpty())
            control<QAction>(stage_.main(), place.menuItem)->trigger();
    }

    void make(const Move& move)
    {
        QWidget* window = &stage_.main();
        if (!move.place.window.isEmpty())
            window = stage_.window(move.place.window);
        ASSERT_NE(window, nullptr) << "the window did not open";
        Hands hands(stage_, *window);
        move.make(hands);
    }

    /// From within an event loop, as in the real program: that decides when closed windows are deleted.
    void act(const std::function<void()>& gesture)
    {
        stage_.office.workbooks.clear();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            EXPECT_NO_THROW(intruder_.during(gesture));
            loop.quit();
        });
        loop.exec();

        closePopups();
        settle();
        showActive(stage_.main());
        settle();
        inspector_.inspect();
    }

    void restart()
    {
        ++restarts_;
        stage_.journal.note("restart");
        EXPECT_TRUE(stage_.main().close());
        stage_.start();
    }

    bool isMissed(const Move& move) const { return move.witness && !effective_.contains(move.name); }

    QStringList missedMoves() const
    {
        QStringList names;
        for (const Move& move : moves_) {
            if (isMissed(move))
                names << move.name;
        }
        return names;
    }

    void expectCoverage() const
    {
        EXPECT_EQ(missedMoves().join(", "), "") << "these never had an effect";
        EXPECT_GT(stepsWithDishes_, steps_ / 4);
        EXPECT_GE(mostDishes_, 10);
        EXPECT_GT(intruder_.atStatusLine, 0);
        EXPECT_GT(intruder_.atOfficeWait, 0);
        EXPECT_GT(stage_.user.focusLosses, 0);
        EXPECT_GT(stage_.user.timersFired, 0);
    }

    void report() const
    {
        std::cout << steps_ << " steps, " << stepsWithDishes_ << " with dishes (at most " << mostDishes_
                  << "); " << stage_.user.boxes << " boxes; intrusions: " << intruder_.atStatusLine
                  << " at the status line, " << intruder_.atOfficeWait << " at the office" << std::endl;
    }

    Stage stage_;
    Intruder intruder_;
    Inspector inspector_;
    const std::vector<Move> moves_ = allMoves();
    QList<const Move*> deck_;
    QSet<QString> effective_; ///< the moves that have changed their witness
    int steps_ = 0;
    int restarts_ = 0;
    int stepsWithDishes_ = 0;
    int mostDishes_ = 0;
};

// ORIMANTA_WALK_SEED repeats a walk or tries others. The long run takes that seed and the next ones,
// each on fresh data, since one endless walk would delete every product.
TEST(RandomWalk, TheProgramStaysSoundWhateverTheUserDoes)
{
    const unsigned firstSeed = qEnvironmentVariable("ORIMANTA_WALK_SEED", "1").toUInt();
    const unsigned walks = isLongRun() ? 5 : 1;
    for (unsigned seed = firstSeed; seed < firstSeed + walks && !HasFailure(); ++seed) {
        std::cout << "seed " << seed << ": " << std::flush;
        Walk(seed).run(isLongRun() ? 2000 : 400);
    }
}

} // namespace
} // namespace orimanta::test
