/*
 * Checks the import of Access files into SQLite working copies, which the program then uses in
 * place of the originals. What mdbtools prints serves as the independent reference for the
 * imported cells. The fixture copies sample files into a temporary folder, so tests can change
 * single bytes, cut files or swap their contents before calling imported() or start(). Many tests
 * then look at the folder as well, because a failed import must leave neither a copy nor a partial
 * file. The last tests cover the child process helper and the translation of default values
 * without any sample file.
 */
#include "data_folder.h"
#include "db/jet/child_process.h"
#include "db/jet/import.h"
#include "db/jet/working_copy.h"
#include "db/schema.h"
#include "util/regional.h"

#include <QProcess>
#include <QStringEncoder>

#include <sys/wait.h>
#include <unistd.h>

namespace orimanta::db {
namespace {

using namespace std::chrono_literals;
using test::FailsWith;
using test::readFile;
using test::writeFile;
using testing::ElementsAre;

QString outputOf(const QString& program, const QStringList& arguments)
{
    // mdbtools print and parse names in the locale's charset: under "C" Cyrillic names are lost.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // This is EXPECT and not ASSERT because ASSERT can only be used in functions that return void;
    // after a failure the caller still gets whatever was printed.
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program.toStdString();
    return process.readAllStandardOutput();
}

/// The cells of a table as mdb-export prints them, row after row.
QStringList exportedCells(const QString& file, const QString& table)
{
    // The same control character ends cells and rows. The output splits into one flat list, and
    // line breaks or commas inside a text do no harm.
    const QString end = "\x1f";
    const QString moment = "%Y-%m-%d %H:%M:%S";
    QStringList cells = outputOf("mdb-export", {"-H", "-Q", "-d", end, "-R", end, "-0", "<null>", "-b", "hex",
                                                "-D", moment, "-T", moment, file, table})
                            .split(end);
    // The output ends with a separator, so the split leaves an empty piece at the end. An empty
    // table gives just that piece and so an empty list.
    cells.removeLast();
    return cells;
}

bool isPrintedAs(const Value& value, const QString& printed)
{
    if (printed == "<null>") // mdb-export does not tell an empty text from a null
        return value.text().isEmpty();
    if (const auto* moment = std::get_if<QDateTime>(&value.data()))
        return moment->toString("yyyy-MM-dd HH:mm:ss") == printed;
    if (const auto* text = std::get_if<QString>(&value.data()))
        return *text == printed;
    // The tolerance is relative, to allow for the digits lost in printing: about 1.8e-13 for
    // 182.273. Zero has to match exactly. A null that was not printed as one is a mismatch.
    return !value.isNull() &&
           std::abs(value.number() - printed.toDouble()) <= std::abs(value.number()) * 1e-15;
}

// Jet 4 files keep text in this encoding, so the result can be searched for in a file's raw bytes.
QByteArray utf16(const QString& text)
{
    return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
}

/// Every cell of every table, to compare two bases.
std::vector<Values> contentOf(const Database& base, const QStringList& tables)
{
    // One entry for each table, with its cells in a flat list of row after row, the same order as
    // in exportedCells().
    std::vector<Values> content;
    for (const QString& table : tables) {
        content.emplace_back();
        for (const RecordSet& row : base.Open_Table(table)) {
            for (const QString& field : row.fieldNames())
                content.back().push_back(row.Get_Field(field));
        }
    }
    return content;
}

// Works on copies of the sample files; "original" keeps the bytes of the main costing base for
// tests that change or restore it.
class AccessFiles : public test::DataFolder {
protected:
    void SetUp() override
    {
        // Without the samples the tests are skipped and do not fail.
        if (!test::copySamples("jet", config.sDir_book) ||
            !test::copySamples("foreign", folder.filePath("foreign")))
            GTEST_SKIP() << "no sample Access files";
        costing = config.basePath("db101.mdb");
        original = readFile(costing);
    }

    // The first call for a file makes its working copy, and later calls open that copy again while
    // the Access file has the same content.
    Database imported(const QString& file) { return {jet::workingCopyOf(file, prompts), Access::readWrite}; }
    static QStringList tablesOf(const QString& file)
    {
        return outputOf("mdb-tables", {"-1", file}).split('\n', Qt::SkipEmptyParts);
    }
    // Repeats what the program does on starting: connect, then upgrade the tables. The ASSERT
    // leaves only this function, not the test that called it.
    void start()
    {
        ASSERT_EQ(connectCosting(), 1);
        Base_Func_KV::Upgrade_Menu_Table(connections, config, prompts);
        Create_Margin_Table(costingBase());
    }

    QString costing;
    QByteArray original;
};

TEST_F(AccessFiles, EveryTableHoldsWhatMdbExportPrints)
{
    const QFileInfoList samples = QDir(folder.filePath("foreign")).entryInfoList({"*.mdb"}) +
                                  QDir(config.basePath("")).entryInfoList({"*.mdb"});
    // Guards against a pattern or folder that matches nothing, with which the loop would pass
    // without comparing anything.
    ASSERT_EQ(samples.size(), 8);
    for (const QFileInfo& sample : samples) {
        const Database base = imported(sample.filePath());
        for (const QString& table : tablesOf(sample.filePath())) {
            SCOPED_TRACE((sample.fileName() + ' ' + table).toStdString());
            const QStringList printed = exportedCells(sample.filePath(), table);
            const Values cells = contentOf(base, {table}).front();
            // Must come before the loop, which uses the same index for both lists.
            ASSERT_EQ(std::ssize(cells), printed.size());
            for (qsizetype i = 0; i < printed.size(); ++i)
                ASSERT_PRED2(isPrintedAs, cells[i], printed[i]);
        }
    }
}

TEST_F(AccessFiles, KeepsCountersDefaultsExactNumbersAndEmptyTexts)
{
    // The first supplier's l2 is null. Its bit, past the row's texts and their offsets, makes it empty.
    const QByteArray stored = utf16("Оптовая база");
    const qsizetype nullMask = original.indexOf(stored) + stored.size() + 8;
    // Two set bits mean that the first two fields have values. The check also proves that the
    // offset really hits the mask before the byte is changed.
    ASSERT_EQ(original[nullMask], 0b011);
    original[nullMask] = 0b111;
    // The last point of sale, number 3, becomes number 0, so that only the counter remembers a 3.
    const QString point = "Кафе";
    // The number is stored in the four bytes before the text, lowest byte first, so changing one
    // byte is enough.
    const qsizetype id = original.indexOf(utf16(point)) - 4;
    ASSERT_EQ(original[id], 3);
    original[id] = 0;
    writeFile(costing, original);

    const Database base = imported(costing);
    EXPECT_EQ(base.Open_Table("dt101").Get_Field("l2"), Value(""));
    EXPECT_EQ(base.Open_Table("dt103", "l1 = ?", {point}).Get_Field("l2"), Value());
    RecordSet points = base.Open_Table("dt103");
    points.Add_New_Rec();
    // Numbering taken from the rows that are left could give 3 again; 4 shows that the counter of
    // the file was carried over.
    EXPECT_EQ(points.Update_Rec(), 4);

    RecordSet prices = base.Open_Table("dt102");
    EXPECT_EQ(prices.Get_Field("Price"), Value(182.273));
    prices.Add_New_Rec();
    prices.Update_Rec();
    prices.Move_Last_Rec();
    // No field of the new row was set, so the 1 can only be the column's default.
    EXPECT_EQ(prices.Get_Field("EdI"), Value(1));
}

TEST_F(AccessFiles, AJet3FileIsReadInTheCodePageOfItsHeader)
{
    const QString file = folder.filePath("foreign/testV1997.mdb");
    QByteArray content = readFile(file);
    // The header is enciphered by a plain XOR, so flipping the bits that differ changes its code page.
    constexpr int codePageOffset = 0x3c;
    // 1252 ^ 1251 is 7, so the two code pages differ in the low byte only and one byte is enough.
    content[codePageOffset] = static_cast<char>(content[codePageOffset] ^ (1252 ^ 1251));
    // Each Russian text has as many characters as the Latin one it replaces, 6, 7 and 9. At one
    // byte per character nothing in the file moves and the stored offsets stay right.
    for (const auto& [latin, russian] :
         {std::pair("Table2", u"Товары"), {"column1", u"Список_"}, {"hijklmnop", u"Ёжики № 1"}})
        content.replace(latin, toWindows1251(russian));
    writeFile(file, content);

    const Database base = imported(file);
    EXPECT_EQ(base.Open_Table("Товары").fieldNames().front(), "Список_");
    EXPECT_THAT(test::column(base, "SELECT B FROM Table1"), ElementsAre("b", "Ёжики № 1"));
}

TEST_F(AccessFiles, RecipesAndProductsAreFoundWithoutReadingTheirTables)
{
    const Database dishes = imported(config.basePath("bl_base.mdb"));
    const QString recipes = quoted(dishes.Open_Table("Base_ID").Get_Field("BD_Table").text());
    for (const auto& [base, search] : {std::pair<Database, QString>(dishes, recipes + " WHERE l1 = ''"),
                                       {imported(config.basePath("db011.mdb")), "dt010 WHERE [Код] = 1"}}) {
        // SQLite's plan says SEARCH when it goes through an index or the rowid, and SCAN when it
        // reads the whole table.
        const RecordSet plan =
            base.Open_Query("EXPLAIN QUERY PLAN SELECT * FROM " + search + " ORDER BY rowid");
        EXPECT_THAT(plan.Get_Field("detail").text().toStdString(), testing::StartsWith("SEARCH"));
    }
}

TEST_F(AccessFiles, TheFirstStartUpgradesACopyAndTheSecondChangesNothing)
{
    start();
    const RecordSet menu = costingBase().Open_Table("Menu");
    EXPECT_EQ(menu.Get_Rec_Count(), 300);
    EXPECT_EQ(menu.fieldNames().size(), 23);

    const QByteArray copy = readFile(costing + ".sqlite");
    start();
    // Equal bytes show that the second start neither imported nor upgraded again.
    EXPECT_EQ(readFile(costing + ".sqlite"), copy);
    EXPECT_EQ(readFile(costing), original);
    EXPECT_THAT(files().filter("db101"), ElementsAre("db101.mdb", "db101.mdb.sqlite"));
}

TEST_F(AccessFiles, OnlyNewContentSetsTheWorkingCopyAside)
{
    start();
    // Leaves a single menu, a mark by which this working copy can be told from a fresh import with
    // its 300.
    costingBase().execute("DELETE FROM Menu WHERE rowid > 1");
    // Writing the same bytes again touches the file but is no new content, so the edited copy
    // stays in use.
    writeFile(costing, original);
    start();
    EXPECT_EQ(costingBase().Open_Table("Menu").Get_Rec_Count(), 1);

    // A damaged file is refused before the existing copy is touched.
    writeFile(costing, original.left(original.size() / 2));
    EXPECT_THAT([&] { imported(costing); }, FailsWith(ErrorCode::cannotOpenBase));
    EXPECT_THAT(files().filter("db101"), ElementsAre("db101.mdb", "db101.mdb.sqlite"));

    // Another readable base replaces the content, so the old copy is renamed and not deleted. The
    // next change takes the following number and leaves .old1 alone.
    writeFile(costing, readFile(config.basePath("db011.mdb")));
    prompts.expectMessage("db101.mdb.sqlite.old1");
    EXPECT_TRUE(imported(costing).hasTable("dt010"));
    writeFile(costing, original);
    prompts.expectMessage("db101.mdb.sqlite.old2");
    EXPECT_EQ(imported(costing).Open_Table("Menu").Get_Rec_Count(), 300);
    EXPECT_EQ(Database(costing + ".sqlite.old1", Access::readOnly).Open_Table("Menu").Get_Rec_Count(), 1);
}

TEST_F(AccessFiles, ADamagedWorkingCopyIsNotOverwritten)
{
    // Changes are written to the copy and never reach the Access file, so overwriting a damaged
    // copy would lose what might still be recovered.
    writeFile(costing + ".sqlite", "what is left of a year's menus");
    EXPECT_THAT([&] { imported(costing); }, FailsWith(ErrorCode::cannotOpenBase));
    EXPECT_EQ(readFile(costing + ".sqlite"), "what is left of a year's menus");
}

TEST_F(AccessFiles, AFileCutAtAnyPageIsRefusedUnlessNoDataIsLost)
{
    const QStringList tables = tablesOf(costing);
    const std::vector<Values> whole = contentOf(imported(costing), tables);
    const QString cut = config.basePath("cut.mdb");
    // Jet 4 pages have 4096 bytes, so the size alone does not give these cuts away. Each one must
    // either yield the same cells as the whole file or be refused.
    for (qsizetype size = 4096; size < original.size(); size += 4096) {
        writeFile(cut, original.left(size));
        try {
            EXPECT_TRUE(contentOf(imported(cut), tables) == whole) << size;
            // Otherwise the next, longer cut would meet the copy of this one, and the check of the
            // folder below would fail.
            QFile::remove(cut + ".sqlite");
        } catch (const Error& error) {
            EXPECT_EQ(error.code(), ErrorCode::cannotOpenBase) << size;
        }
        ASSERT_THAT(files().filter("cut"), ElementsAre("cut.mdb"));
    }
}

TEST_F(AccessFiles, AScrambledOrProtectedFileGivesAMessageAndNoCopy)
{
    // The header is enciphered by a plain XOR, so flipping its bits sets a key or a password.
    const auto flipped = [&](int offset) {
        // Works on a copy of the bytes, so "original" stays intact for the other cases.
        return QByteArray(original).replace(offset, 1, QByteArray(1, ~original[offset]));
    };
    // The first case is no longer a whole number of pages. The second keeps a valid first page and
    // a size of whole pages, 4096 + 40960, so only the noise inside can give it away.
    const std::pair<QByteArray, const char*> cases[] = {
        {original.chopped(1), "обрезан"},
        {original.left(4096) + qCompress(original).repeated(99).left(40960), "повреждён"},
        {flipped(0x3e), "зашифрован"},
        {flipped(0x42), "Ошибочный пароль для базы данных!"},
    };
    for (const auto& [content, text] : cases) {
        writeFile(costing, content);
        prompts.expectQuestion(text, false);
        EXPECT_THROW(connectCosting(), ProgramExit);
        EXPECT_EQ(readFile(costing), content);
        EXPECT_THAT(files().filter("db101"), ElementsAre("db101.mdb"));
    }
}

TEST_F(AccessFiles, AFolderThatCannotTakeTheCopyIsReported)
{
    // A name with no room for a suffix stops even the administrator, whom permissions don't.
    const QString name = QString(250, 'x') + ".mdb";
    writeFile(config.basePath(name), original);
    prompts.expectQuestion("Не удалось создать рабочую копию", true);
    connections.ConnectSet(ConnSlot::costing, name, "dt104");
    EXPECT_THAT(files().filter("xxx"), ElementsAre(name));
}

TEST_F(AccessFiles, TwoCopiesOfTheProgramImportOnceOverTheLeftoversOfACrash)
{
    writeFile(costing + ".sqlite.part", "unfinished");
    const auto importAndWrite = [&] { imported(costing).execute("INSERT INTO dt103 (l1) VALUES ('Новая')"); };
    const pid_t other = ::fork();
    // The child leaves by _exit so that it does not run the destructors and exit handlers it
    // shares with the test, which would delete the temporary folder under the parent.
    if (other == 0)
        ::_exit(jet::runInChildProcess(importAndWrite, 60s) ? 0 : 1);
    importAndWrite();
    // A start value other than 0 makes the test fail if waitpid itself fails.
    int status = -1;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    // Both rows are there only if the two processes wrote to one copy; a second import would have
    // dropped the row of the first.
    EXPECT_EQ(imported(costing).Open_Table("dt103", "l1 = 'Новая'").Get_Rec_Count(), 2);
    EXPECT_THAT(files().filter("db101"), ElementsAre("db101.mdb", "db101.mdb.sqlite"));
}

TEST(ChildProcess, ACrashOrAnEndlessLoopEndsOnlyTheChild)
{
    EXPECT_FALSE(jet::runInChildProcess([] { std::abort(); }, 1s));
    const auto spin = [] {
        // C++ lets the compiler assume that a loop without side effects ends; the call to getpid
        // keeps this one running until the time limit.
        while (::getpid() > 0) {
        }
    };
    EXPECT_FALSE(jet::runInChildProcess(spin, 1s));
}

TEST(AccessDefaults, BecomeSqlConstants)
{
    using enum FieldType;
    // An empty result means that the column gets no default, which happens to expressions that are
    // neither a constant of the column's type nor a known function. In texts, Access's doubled
    // quotes become single ones and apostrophes are doubled for SQL. Dates are read as month/day,
    // so 3/5 is 5 March. Now() becomes an expression in parentheses, as SQLite requires in a
    // DEFAULT, and is worked out in local time for each new row.
    const std::tuple<const char*, FieldType, const char*> cases[] = {
        {"", text, ""},
        {"\"\"", text, "''"},
        {"\"д'а \"\"x\"\"\"", text, "'д''а \"x\"'"},
        {"0", text, "'0'"},
        {"Null", text, ""},
        {"CurrentUser()", text, ""},
        {"=1", integer, "1"},
        {"0.125", real, "0.125"},
        {"1); DROP TABLE x", integer, ""},
        {"", boolean, "0"},
        {"Yes", boolean, "1"},
        {"#3/5/2026#", date, "'2026-03-05 00:00:00'"},
        {"=Now()", date, "(datetime('now', 'localtime'))"},
    };
    for (const auto& [expression, type, sql] : cases)
        EXPECT_EQ(jet::sqlDefault(expression, type), sql) << expression;
}

} // namespace
} // namespace orimanta::db
