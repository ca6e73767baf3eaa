#include "db/base_file.h"
#include "desk.h"
#include "mutator.h"
#include "recipes/codec.h"
#include "recipes/dish_lists.h"
#include "settings/options.h"
#include "support/files.h"

#include <QDir>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>

namespace {

/// The importing process begins by silencing its error output. That call is the test's only way in.
struct {
    /// Takes the output instead, so that the sanitizers are heard.
    int log = -1;
    /// Many damaged files send libmdb round in circles, and the import's own limit takes seconds.
    long microsecondsAllowed = 0;
} importer;

void cutShort(int)
{
    ::_exit(::write(STDERR_FILENO, "cut short", 9) > 0 ? 1 : 2);
}

} // namespace

extern "C" int dup2(int from, int to) noexcept
{
    if (to == STDERR_FILENO && importer.log >= 0) {
        from = importer.log;
        const auto [seconds, rest] = std::div(importer.microsecondsAllowed, 1'000'000L);
        const itimerval limit{.it_value = {seconds, rest}};
        std::signal(SIGPROF, cutShort);
        ::setitimer(ITIMER_PROF, &limit, nullptr);
    }
    return from == to ? to : ::dup3(from, to, 0);
}

namespace orimanta::test {
namespace {

struct Sample {
    const char* name;
    const char* file;
    int longRun; ///< the larger the file, the fewer
    /// For a base of the program: the slot in which it is used once it has been imported.
    std::optional<db::ConnSlot> slot;
};

constexpr Sample samples[] = {
    {"CostingBase", "jet/DB/db101.mdb", 1500, db::ConnSlot::costing},
    {"ProductBase", "jet/DB/db011.MDB", 2000, db::ConnSlot::products},
    {"DishBase", "jet/DB/bl_base.mdb", 700, db::ConnSlot::dishes},
    {"Jet3", "foreign/testV1997.mdb", 1500},
    {"Jet3DeletedRows", "foreign/delTestV1997.mdb", 1300},
    {"Jet3MovedRows", "foreign/overflowTestV1997.mdb", 1300},
    {"Jet4", "foreign/testV2000.mdb", 400},
    {"Jet4DeletedFields", "foreign/delColTestV2000.mdb", 1300},
};

/// Most of a file is empty or never read, so the damage goes for bytes in use, and gives the heads of pages
/// and the definitions of tables more than their share.
qsizetype tellingPlace(const QByteArray& file, qsizetype pageSize, Mutator& mutator)
{
    constexpr char definitionPage = 2;
    const bool inHead = mutator.oneIn(3);
    const bool inDefinition = mutator.oneIn(3);
    for (int tries = 0;; ++tries) {
        const qsizetype page = mutator.below(file.size() / pageSize) * pageSize;
        const qsizetype place = page + mutator.below(inHead ? 128 : pageSize);
        if (tries > 10'000 || (file[place] != 0 && (!inDefinition || file[page] == definitionPage)))
            return std::min(place + mutator.below(2), file.size() - 8);
    }
}

QByteArray damaged(QByteArray file, Mutator& mutator)
{
    constexpr int versionOffset = 0x14;
    const qsizetype pageSize = file[versionOffset] == 0 ? 2048 : 4096;
    for (qsizetype times = 1 + mutator.below(8); times > 0; --times) {
        const qsizetype place = tellingPlace(file, pageSize, mutator);
        const qsizetype how = mutator.below(16);
        if (how == 0) {
            const QByteArray other = file.mid(mutator.below(file.size() / pageSize) * pageSize, pageSize);
            file.replace(place - place % pageSize, pageSize, other);
        } else if (how < 6) {
            const qsizetype length = qsizetype{1} << mutator.below(4);
            file.replace(place, length, QByteArray(length, mutator.pick(std::array{'\0', '\x7f', '\xff'})));
        } else {
            file[place] =
                static_cast<char>(how < 11 ? mutator.below(256) : file[place] ^ (1 << mutator.below(8)));
        }
    }
    if (mutator.oneIn(30))
        file.truncate(mutator.below(file.size() / pageSize) * pageSize);
    return file;
}

class DamagedAccessFile : public testing::TestWithParam<Sample> {
protected:
    void SetUp() override
    {
        if (!copySamples(".", folder.path()) || (GetParam().slot && !desk.canteen.useJetSamples()))
            GTEST_SKIP() << "the sample Access files are absent";
        constexpr const char* keyOfTheSamples = "138";
        desk.canteen.settings.save(option::TextKey, keyOfTheSamples);
        desk.canteen.settings.save(option::bShowFullHS, "1");
        writeFile(log, {});
        importer = {.log = ::open(QFile::encodeName(log), O_WRONLY | O_APPEND),
                    .microsecondsAllowed = 300'000 + QFileInfo(folder.filePath(GetParam().file)).size()};
    }

    void TearDown() override { ::close(std::exchange(importer.log, -1)); }

    /// The library may crash, which is why the import has a process of its own. Our own code may not.
    void checkLog()
    {
        static const QRegularExpression ownFault("runtime error|Assertion .* failed");
        static const QRegularExpression firstCulprit(R"(#\d+ .*?(libmdb|orimanta|faults_tests))");
        const QString text = readFile(log).right(100'000);
        const QString culprit = firstCulprit.match(text).captured(1);
        EXPECT_TRUE(!text.contains(ownFault) && (culprit.isEmpty() || culprit == "libmdb"))
            << qPrintable(text);
        outcomes["crashes in libmdb"] += culprit == "libmdb" ? 1 : 0;
        outcomes["cut short"] += text.contains("cut short") ? 1 : 0;
    }

    /// Damage that the import cannot notice reaches the costing.
    void costWith(const db::Database& base, db::ConnSlot slot, Mutator& mutator)
    {
        const QString table = mutator.pick(listCollections(desk.context)).table;
        const QString recipe = mutator.pick(listRecipes(desk.context, table)).name;
        db::Connections& connections = desk.canteen.connections;
        const db::Database sound = connections.Select_Connection(slot);
        connections.attach(slot, "damaged.mdb", base);
        desk.costAndPrint(table, recipe);
        connections.attach(slot, "sound.mdb", sound);
    }

    Desk desk;
    QTemporaryDir folder;
    const QString log = folder.filePath("import.log");
    std::map<std::string, int> outcomes;
};

TEST_P(DamagedAccessFile, IsImportedWholeOrRefused)
{
    const QByteArray sound = readFile(folder.filePath(GetParam().file));
    forEachSeed(6, GetParam().longRun, [&](Mutator& mutator) {
        const QTemporaryDir place;
        const QString file = place.filePath("base.mdb");
        const QByteArray content = damaged(sound, mutator);
        writeFile(file, content);
        writeFile(log, {});

        std::optional<db::Database> base;
        try {
            base.emplace(db::sqliteFileOf(file, desk.user), db::Access::readWrite);
        } catch (const Error&) {
            EXPECT_EQ(QDir(place.path()).entryList(QDir::Files), QStringList{"base.mdb"});
        }
        ++outcomes[base ? "imported" : "refused"];
        checkLog();
        EXPECT_TRUE(readFile(file) == content);
        if (!base)
            return;
        EXPECT_EQ(integrityOf(*base), "ok");
        if (GetParam().slot)
            costWith(*base, *GetParam().slot, mutator);
    });
    EXPECT_LT(outcomes["cut short"], outcomes["imported"] + outcomes["refused"])
        << "no import had the time to end";
    std::cout << testing::PrintToString(outcomes) << '\n';
}

INSTANTIATE_TEST_SUITE_P(Of, DamagedAccessFile, testing::ValuesIn(samples),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace orimanta::test
