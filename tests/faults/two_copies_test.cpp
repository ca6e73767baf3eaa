/*
 * Lets two processes work on one data folder at the same time and checks that neither loses or
 * spoils what the other writes. The copies are forks of the test, so they begin with the same desk
 * in memory. Work that uses the costing base calls restart() first, because an SQLite connection
 * must not be carried across a fork. Expectations that fail in a copy reach the test through its
 * exit status, while the final counts are made by the test itself.
 */
#include "desk.h"
#include "process.h"
#include "support/files.h"
#include "support/long_run.h"

#include <QThread>

namespace orimanta::test {
namespace {

using testing::Each;
using testing::ElementsAre;

MATCHER_P(Holds, text, "")
{
    return arg.contains(text);
}

class TwoCopies : public testing::Test {
protected:
    /// Each in a process of its own, with connections of its own.
    void atOnce(const std::function<void(int copy)>& work)
    {
        const auto ofCopy = [&](int copy) { return [&, copy](const Process::Say&) { work(copy); }; };
        // Both are started before the first wait, otherwise they would run one after the other.
        Process first(ofCopy(0)), second(ofCopy(1));
        EXPECT_FALSE(first.wait().killed);
        EXPECT_FALSE(second.wait().killed);
    }

    int count(const QString& query) const
    {
        // Counts the rows that the query returns, so DISTINCT and GROUP BY in it decide what is
        // counted.
        const QString sql = "SELECT COUNT(*) AS n FROM (" + query + ')';
        return desk.context.costingBase().Open_Query(sql).Get_Field("n").whole();
    }

    /// Another copy that takes the write lock and holds it while it does the work.
    std::unique_ptr<Process> busyCopy(const Action& work)
    {
        auto other = std::make_unique<Process>([&](const Process::Say& say) {
            canteen.restart();
            desk.context.costingBase().transaction([&] {
                say("locked");
                work();
            });
        });
        // Returns only when the other copy is inside its transaction, so the caller's next write
        // is sure to meet the lock.
        EXPECT_EQ(other->listen(), "locked");
        return other;
    }

    Desk desk;
    Canteen& canteen = desk.canteen;
    const int beet = canteen.addProduct("Свёкла", 40);
};

TEST_F(TwoCopies, KeepEachOthersSettingsMenusAndCardNumbers)
{
    const int days = isLongRun() ? 200 : 40;
    const auto nameOf = [](int copy, int day) { return QString("Блюдо %1-%2").arg(copy).arg(day); };
    std::vector<data::Recipe> recipes{{"Общее", "100", {{beet, 100, 80}}}};
    // Recipe 5 is named for copy 1 and day 2. With the shared dish in front, 40 days make 81
    // recipes.
    for (int i = 0; i < 2 * days; ++i)
        recipes.push_back({nameOf(i % 2, i / 2), "100", {{beet, 100, 80}}});
    const QString table = canteen.addCollection("Проба", recipes);

    atOnce([&](int copy) {
        canteen.restart();
        for (int day = 0; day < days; ++day) {
            canteen.settings.save("Проба", nameOf(copy, day), "1");
            desk.menu = ComposedMenu({"Обед"});
            desk.addDish(table, nameOf(copy, day));
            desk.addDish(table, "Общее");
            // The copies save for different points, 1 and 2, on the same dates, so neither has a
            // reason to replace the other's menu.
            const MenuDay saved{canteen.clock.today().addDays(day), 1 + copy};
            EXPECT_TRUE(MenuStorage(desk.context.costingBase(), "Menu")
                            .SaveMenuToBase(desk.menu, 1, saved, MenuStorage::Earlier::keep));
        }
        EXPECT_EQ(desk.user.boxes, QStringList());
    });

    EXPECT_EQ(canteen.settings.entries("Проба").size(), 2 * days);
    EXPECT_EQ(count("SELECT 1 FROM Menu GROUP BY ID_Real, [Date] HAVING COUNT(*) = 2"), 2 * days);
    // One card number for each of the 80 own dishes and a single one for the shared dish, 81 in
    // the short run. The next line adds the name and expects the same count, so no number stands
    // for two dishes.
    EXPECT_EQ(count("SELECT DISTINCT [Код_Карты] FROM Menu"), 2 * days + 1);
    EXPECT_EQ(count("SELECT DISTINCT [Код_Карты], NameBl FROM Menu"), 2 * days + 1);
    // The shared dish keeps its card but gets a new calculation number with each of the 80 saved
    // menus.
    EXPECT_EQ(count("SELECT DISTINCT [Код_Калькуляции] FROM Menu WHERE NameBl = 'Общее'"), 2 * days);
    EXPECT_EQ(integrityOf(desk.context.costingBase()), "ok");
    // Printed and not checked: it shows how often neighbouring rows come from different copies,
    // that is, whether the two really interleaved.
    std::cout << count(
                     "SELECT 1 FROM Menu a JOIN Menu b ON b.rowid = a.rowid + 1 WHERE a.ID_Real <> b.ID_Real")
              << " changes of turn\n";
}

TEST_F(TwoCopies, StartTogetherOnABaseThatNeedsTheUpgrade)
{
    const QString base = canteen.config.basePath("dop_calc\\Филиал.mdb");
    const QByteArray delivered = readFile(base);
    for (int round = 0; round < (isLongRun() ? 200 : 5) && !HasFailure(); ++round) {
        // Puts the old base back, as the previous round has upgraded it.
        writeFile(base, delivered);
        writeFile(canteen.settings.file(), R"({"Losses": {"dbWS": "dop_calc\\Филиал.mdb"}})");
        atOnce([&](int) {
            EXPECT_TRUE(desk.startProgram());
            // Holds for a copy without boxes too; the only box allowed is the one about a program
            // already running.
            EXPECT_THAT(desk.user.boxes, Each(Holds("Программа уже запущена!")));
        });
        EXPECT_EQ(db::Database(base, db::Access::readOnly).Open_Table("Menu").fieldNames().size(), 23);
    }
}

TEST_F(TwoCopies, ABusyBaseIsWaitedForBrieflyAndThenReported)
{
    desk.addDish(canteen.addCollection("Проба", {{"Салат", "100", {{beet, 100, 80}}}}), "Салат");
    desk.openComposer();

    // Sleeps far longer than a save may wait, so the save has to give up by itself.
    const auto stuck = busyCopy([] { QThread::sleep(600); });
    desk.saveMenu();
    EXPECT_THAT(desk.user.boxes, ElementsAre(Holds("Не сохранено меню: Обед\nБаза данных занята")));
    EXPECT_EQ(count("SELECT 1 FROM Menu"), 0);
    // Ends the process in the middle of its transaction, which frees the lock for the second half.
    stuck->kill();

    desk.user.boxes.clear();
    // The menu is still in the composer after the failed save. This lock lasts 200 ms, which the
    // save must sit out without a box.
    const auto brief = busyCopy([] { QThread::msleep(200); });
    desk.saveMenu();
    EXPECT_EQ(desk.user.boxes, QStringList());
    EXPECT_EQ(count("SELECT 1 FROM Menu"), 1);
}

} // namespace
} // namespace orimanta::test
