/*
 * Runs operations that change the data folder, breaks them at one disk call after another, and
 * checks that the folder is left wholly in the old state or wholly in the new one. An undisturbed
 * run in a forked process first yields the list of calls, the new state and the usual message
 * boxes. Then suffer() restores the old files and repeats the operation with a fault armed, and
 * checkAftermath() compares what is left with the recorded states, both before and after a program
 * start. States are sorted digests of file contents, so a renamed file still counts as the same.
 */
#include "db/schema.h"
#include "desk.h"
#include "faulty_disk.h"
#include "process.h"
#include "recipes/dish_lists.h"
#include "reports/statement/statement_commands.h"
#include "support/files.h"
#include "support/long_run.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <vector>

namespace orimanta::test {
namespace {

struct Operation {
    const char* name;
    /// How the names of the files that it changes begin, from the program folder.
    QString files;
    /// Brings the folder into the old state. False where that needs the samples, and they are absent.
    std::function<bool(Desk&)> prepare;
    /// In the doomed process: opens what is needed, and gives the command for the faults to strike.
    std::function<Action(Desk&)> open;
    /// What the user must learn, at the latest at the next start.
    QString notice;
};

constexpr const char* costingBase = "KV_Bases/DB/db101.mdb";
constexpr const char* branchBase = "KV_Bases/DB/dop_calc/Филиал.mdb";

QString pathOf(const Desk& desk, const QString& file)
{
    return desk.canteen.programFolder() + '/' + file;
}

void composeCollection(Desk& desk, int index)
{
    // Starts from an empty menu, so that a second call replaces the earlier collection and does
    // not add to it.
    desk.menu = ComposedMenu(desk.canteen.MenuTypes);
    const QString table = listCollections(desk.context).at(index).table;
    for (const ListedRecipe& recipe : listRecipes(desk.context, table))
        desk.addDish(table, recipe.name);
    for (int position = 1; position <= desk.menu.dishes(1).Count(); ++position)
        desk.menu.dish(1, position).setPortionsText("25");
}

bool saveEarlierMenu(Desk& desk)
{
    // The first collection goes into the base and the second stays in desk.menu. The forked
    // process inherits that menu in memory, so the operation has something different to store.
    composeCollection(desk, 0);
    MenuStorage(desk.context.costingBase(), "Menu")
        .SaveMenuToBase(desk.menu, 1, {desk.canteen.clock.today(), Canteen::diningRoom},
                        MenuStorage::Earlier::keep);
    composeCollection(desk, 1);
    return true;
}

Action saveInComposer(Desk& desk)
{
    // Done before the command is returned, so that suffer() arms the disk after the opening and
    // call 0 belongs to the saving.
    desk.canteen.restart();
    desk.openComposer();
    return [&] { desk.saveMenu(); };
}

Action writeOff(Desk& desk)
{
    desk.canteen.restart();
    return [&] { reports::writeOffMenu(desk.context, desk.menu, desk.canteen.clock.today()); };
}

/// The start-up makes the margin table in a step of its own, which a base may have without the rest.
bool chooseOldBaseWithMargins(Desk& desk)
{
    db::Create_Margin_Table({pathOf(desk, branchBase), db::Access::readWrite});
    desk.canteen.settings.save(option::dbWS, "dop_calc\\Филиал.mdb");
    return true;
}

Action startUp(Desk& desk)
{
    // In the forked process a failed expectation turns into exit status 1, which Process::wait()
    // reports to the test.
    return [&] { EXPECT_TRUE(desk.startProgram()); };
}

Action upgradeForSwitch(Desk& desk)
{
    return [&] { db::upgradeCostingBase({pathOf(desk, branchBase), db::Access::readWrite}, "Menu"); };
}

Action connectCostingBase(Desk& desk)
{
    return [&] {
        db::Connections(desk.canteen.config, desk.canteen.settings, desk.user)
            .ConnectSet(db::ConnSlot::costing, "db101.mdb", "dt104");
    };
}

bool deliverAccessBase(Desk& desk)
{
    const QTemporaryDir samples;
    if (!copySamples("jet", samples.path()))
        return false;
    // QFile::copy() does not overwrite, so the existing base has to go first.
    QFile::remove(pathOf(desk, costingBase));
    return QFile::copy(samples.filePath("DB/db101.mdb"), pathOf(desk, costingBase));
}

bool replaceAccessBaseInUse(Desk& desk)
{
    if (!deliverAccessBase(desk))
        return false;
    desk.canteen.restart();
    desk.canteen.addPoint("Работа за год");
    // Lengthens the delivered file by 4096 zero bytes after the base has been used, so that the
    // next connection meets a file other than the one before it.
    writeFile(pathOf(desk, costingBase), readFile(pathOf(desk, costingBase)) + QByteArray(4096, 0));
    return true;
}

Action writeSettings(Desk& desk)
{
    return [&] { desk.canteen.settings.update("Calc", {{"bNDS", "1"}, {"dNDS", "20"}}); };
}

bool asItIs(Desk&)
{
    return true;
}

// The name becomes part of the test's name, where GoogleTest takes no spaces or punctuation. The
// files entry is a prefix: it also catches companions such as db101.mdb.sqlite.old1.
const Operation operations[] = {
    {"SavingOverAMenu", costingBase, saveEarlierMenu, saveInComposer},
    {"WriteOff", costingBase, saveEarlierMenu, writeOff},
    {"UpgradeAtStart", branchBase, chooseOldBaseWithMargins, startUp},
    {"UpgradeForASwitch", branchBase, asItIs, upgradeForSwitch},
    {"FirstImport", costingBase, deliverAccessBase, connectCostingBase},
    {"ImportOfAReplacedFile", costingBase, replaceAccessBaseInUse, connectCostingBase,
     "db101.mdb.sqlite.old1"},
    {"SettingsWrite", "Ковенто/settings.json", asItIs, writeSettings},
};

struct Mishap {
    const char* name;
    Fault fault;
    /// After a complaint the user mends the disk and, without a restart, gives the command again.
    bool repeated = false;
};

// The two kills must stay first, because mishapsAt() splits the table by position.
constexpr Mishap mishaps[] = {
    {"killed", Fault::kill},
    {"killed in mid-write", Fault::killMidWrite},
    {"disk full", Fault::diskFull},
    {"one I/O error", Fault::oneIoError},
    {"dead disk", Fault::deadDisk},
    {"disk full, then repeated", Fault::diskFull, true},
    {"dead disk, then repeated", Fault::deadDisk, true},
};

/// The short run kills the process at every call and fails every call once, the kinds of each taking turns.
std::vector<Mishap> mishapsAt(int call)
{
    if (isLongRun())
        return {std::begin(mishaps), std::end(mishaps)};
    constexpr int kills = 2;
    constexpr int failures = std::ssize(mishaps) - kills;
    // Call 7 gets mishaps[7 % 2], killed in mid-write, and mishaps[2 + 7 % 5], the dead disk.
    return {mishaps[call % kills], mishaps[kills + call % failures]};
}

// Turns a base into text that depends on its tables, fields and rows but not on its page layout,
// so two files with the same content compare equal although their bytes differ.
QByteArray rowsOf(const db::Database& base)
{
    EXPECT_EQ(integrityOf(base), "ok");
    QByteArray rows;
    for (const QString& table : base.tableNames()) {
        const QStringList fields = base.Open_Table(table).fieldNames();
        rows += (table + ':' + fields.join(',')).toUtf8();
        QStringList cells;
        // quote() writes a null as the word NULL. Without it one null would make the whole joined
        // row null, and group_concat() would drop that row unnoticed.
        for (const QString& field : fields) {
            if (field != "stamp") // an Access file's time, which is new in every trial
                cells << "quote(" + db::quoted(field) + ')';
        }
        const QString sql =
            "SELECT group_concat(" + cells.join("||','||") + ") AS cells FROM " + db::quoted(table);
        rows += base.Open_Query(sql).Get_Field("cells").text().toUtf8();
    }
    return rows;
}

class InterruptedWrites : public testing::TestWithParam<Operation> {
protected:
    /// A digest of what each of the operation's files holds, whatever name it has at the moment.
    using State = QByteArrayList;

    void SetUp() override
    {
        // A skip in SetUp() also keeps the test body from running.
        if (!operation.prepare(desk))
            GTEST_SKIP() << "the sample Access files are absent";
        // Taken after prepare(), so every trial starts from the prepared folder and not from the
        // bare one.
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            oldFiles[file] = readFile(file);
        }
    }

    /// Reads copies, so that the program is the first to meet what a crash has left.
    State state() const
    {
        const QFileInfo stem(pathOf(desk, operation.files));
        const QTemporaryDir copies;
        // The wildcard also takes along a journal that lies beside the base. SQLite needs it to
        // recover the copy, though the narrower filter below gives it no digest of its own.
        for (const QFileInfo& file : stem.dir().entryInfoList({stem.fileName() + '*'}, QDir::Files))
            writeFile(copies.filePath(file.fileName()), readFile(file.filePath()));

        State digests;
        for (const QFileInfo& file :
             QDir(copies.path()).entryInfoList({"*.mdb", "*.sqlite", "*.old?", "*.json"}, QDir::Files)) {
            QByteArray content = readFile(file.filePath());
            if (content.startsWith("SQLite"))
                content = rowsOf({file.filePath(), db::Access::readWrite});
            digests << QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
        }
        // The listing goes by file name, and an operation may rename its files; sorted digests do
        // not depend on that.
        std::ranges::sort(digests);
        return digests;
    }

    State stateAfterStart()
    {
        // Leaves only the boxes of this start, which checkAftermath() reads right afterwards.
        desk.user.boxes.clear();
        EXPECT_TRUE(desk.startProgram());
        return state();
    }

    // Drops the boxes that the undisturbed run shows as well; what remains was caused by the
    // fault.
    QStringList complaints(QStringList boxes) const
    {
        boxes.removeIf([&](const QString& box) { return usualBoxes.contains(box); });
        return boxes;
    }

    /// Runs the operation on the old state, in a process of its own.
    Process::End suffer(const Mishap& mishap, int call)
    {
        // Removes everything, so that files left by the previous trial cannot pass for results of
        // this one.
        QDir(folder).removeRecursively();
        for (const auto& [file, content] : oldFiles)
            writeFile(file, content);

        Process doomed([&](const Process::Say& say) {
            desk.user.boxes.clear();
            desk.user.onBox = say;
            const Action command = operation.open(desk);
            // Armed as late as possible and mended straight after the attempt, so the counted
            // calls are those of the command alone, and a repeated command meets a working disk.
            disk.arm(mishap.fault, call);
            desk.attempt(command);
            disk.mend();
            if (mishap.repeated && !complaints(desk.user.boxes).isEmpty())
                desk.attempt(command);
        });
        const Process::End end = doomed.wait();
        // A killed process never reaches its own mend(). Without this one the disk would stay
        // armed for the test process, whose writes would then fail or kill it.
        disk.mend();
        return end;
    }

    void checkAftermath(const Mishap& mishap, const Process::End& end)
    {
        SCOPED_TRACE(end.said.join("\n--\n").toStdString());
        // Guards against an empty trial: if the run made fewer calls than the undisturbed one, the
        // fault never came and the checks below would prove nothing.
        ASSERT_TRUE(disk.hasStruck());
        ASSERT_EQ(end.killed, mishap.fault == Fault::kill || mishap.fault == Fault::killMidWrite);

        const State found = state();
        ASSERT_TRUE(found == old || found == fresh) << "neither wholly old nor wholly new";
        if (!end.killed) {
            // A process that survived must have told the truth: no complaint means that the new
            // state is there, a complaint means that the old one is. After a repeated command only
            // the new state will do.
            EXPECT_EQ(found == fresh, mishap.repeated || complaints(end.said).isEmpty());
        }

        // A start may change files by itself, for example by an upgrade, so the result is compared
        // with what a start made of the undisturbed old or new state. It has to follow state(),
        // which needs the folder as the fault left it.
        EXPECT_TRUE(stateAfterStart() == (found == old ? oldStarted : freshStarted));
        EXPECT_EQ(complaints(desk.user.boxes), QStringList());
        // Notices from the doomed process and from the start just made are taken together, as
        // either may tell the user.
        EXPECT_TRUE((end.said + desk.user.boxes).join('\n').contains(operation.notice)) << "never told";
    }

    const Operation& operation = GetParam();
    Desk desk;
    FaultyDisk disk;
    const QString folder = desk.canteen.programFolder();
    std::map<QString, QByteArray> oldFiles;
    State old, oldStarted, fresh, freshStarted;
    QStringList usualBoxes;
};

TEST_P(InterruptedWrites, LeaveTheDataWhollyOldOrWhollyNew)
{
    // The order matters: the start that gives oldStarted changes the folder, and suffer() puts the
    // old files back before the undisturbed run.
    old = state();
    oldStarted = stateAfterStart();
    usualBoxes = suffer({"none", Fault::none}, 0).said;
    // Read before the next trial, because arm() clears the letters.
    const std::string calls = disk.calls();
    fresh = state();
    freshStarted = stateAfterStart();
    ASSERT_NE(old, fresh);
    // An unlink or a rename is the step that makes the change valid, as when a rollback journal is
    // removed. It has to come after a write and a sync.
    ASSERT_THAT(calls, testing::ContainsRegex("w.*s.*[ur]")) << "it writes, syncs and only then commits";

    int faults = 0;
    // With 10 recorded calls the short run makes 20 trials and the long one 70.
    for (int call = 0; call < std::ssize(calls); ++call) {
        for (const Mishap& mishap : mishapsAt(call)) {
            SCOPED_TRACE(testing::Message() << mishap.name << " at call " << call << " of " << calls);
            checkAftermath(mishap, suffer(mishap, call));
            ++faults;
        }
    }
    std::cout << faults << " faults in " << calls.size() << " calls: " << calls << '\n';
}

INSTANTIATE_TEST_SUITE_P(Of, InterruptedWrites, testing::ValuesIn(operations),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace orimanta::test
