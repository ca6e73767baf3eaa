/*
 * Tests how a data folder is built from source texts. Two tests run the real program as a process
 * of its own and judge it by exit code, error output and files; the others call readSources and
 * makeDataFolder directly and look at the thrown Error. Each test works in its own temporary
 * folder, which serves as settings folder, working directory or copy of the sources.
 */
#include "data_folder/data_folder.h"
#include "db/database.h"
#include "support/files.h"
#include "support/printers.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

namespace orimanta {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

QStringList filesUnder(const QString& folder)
{
    // Paths are relative to the folder and hold "/" between their parts, so they can be compared
    // with literals and appended to another root.
    QStringList files;
    for (QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         found.hasNext();)
        files << QDir(folder).relativeFilePath(found.next());
    return files;
}

class MakeData : public testing::Test {
protected:
    /// Runs the real program in the temporary folder, which also holds its settings.
    int run(const QString& target)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is passed on, but the settings are looked up in the
        // temporary folder, where a test can put its own.
        environment.insert("XDG_CONFIG_HOME", folder.path());
        program.setProcessEnvironment(environment);
        // A relative target such as "KV_Bases" is thus created inside the temporary folder.
        program.setWorkingDirectory(folder.path());
        program.start(MAKE_DATA_PROGRAM, {target});
        // -1 waits without a time limit. The exit status is checked because exitCode() means
        // nothing after a crash.
        EXPECT_TRUE(program.waitForFinished(-1) && program.exitStatus() == QProcess::NormalExit);
        complaint = program.readAllStandardError().toStdString();
        return program.exitCode();
    }

    QTemporaryDir folder;
    // What the last run wrote to its error output; each run replaces it.
    std::string complaint;
};

TEST_F(MakeData, BuildsAFolderOnceAndThenLeavesItAlone)
{
    // The target has Cyrillic letters, a space, a parent folder that does not exist yet and a
    // slash at its end.
    ASSERT_EQ(run("новая папка/KV_Bases/"), 0) << complaint;
    const QString root = folder.filePath("новая папка/KV_Bases");
    EXPECT_THAT(filesUnder(root),
                IsSupersetOf({"DB/db101.mdb", "DB/db011.MDB", "DB/bl_base.mdb", "DB/dop_calc/Филиал.mdb",
                              "DB/dop_bp/Очищенные овощи.mdb", "DB/dop_bb/Детское питание.mdb",
                              "Шаблоны/calc.xlt", "Шаблоны/menucalc.xlt", "Шаблоны/svod_calc.xlt"}));

    // Marks a base with content that no run would write. The second run must refuse the folder,
    // and the mark shows that it did so without touching the file.
    test::writeFile(root + "/DB/db101.mdb", "ten years of menus");
    EXPECT_EQ(run(root), 1);
    EXPECT_THAT(complaint, HasSubstr("уже существует"));
    EXPECT_EQ(test::readFile(root + "/DB/db101.mdb"), "ten years of menus");
}

TEST_F(MakeData, EncodesRecipesWithTheKeyOfTheSettings)
{
    test::writeFile(folder.filePath("Ковенто/settings.json"), R"({"Bl": {"TextKey": "100"}})");
    ASSERT_EQ(run("KV_Bases"), 0) << complaint;

    const db::Database dishes(folder.filePath("KV_Bases/DB/bl_base.mdb"), db::Access::readOnly);
    // With the key 100 the character 48 is stored as 48 + 100 = 148, in four digits.
    EXPECT_EQ(dishes.Open_Table("bl1").Get_Field("l13").text(), "0148"); // "0" is character 48

    // The closing braces are missing, so the settings cannot be parsed. The run must stop instead
    // of going on with another key.
    test::writeFile(folder.filePath("Ковенто/settings.json"), R"({"Bl": {"TextKey": "100")");
    EXPECT_EQ(run("other"), 1) << "with a guessed key the recipes would be unreadable";
}

TEST_F(MakeData, AFailureHalfWayLeavesNothingBehind)
{
    data::Bases bases = data::readSources();
    // The bad recipe line, with product code 9999, is added to otherwise complete sources and sits
    // in an additional base.
    bases.additionalDishes["x.mdb"] = {{"Проба", {{"Суп", "100", {{9999, 1, 1}}}}}};

    EXPECT_THAT([&] { data::makeDataFolder(folder.filePath("KV_Bases"), bases); },
                test::FailsWith(ErrorCode::invalidArgument));
    // Looks at the parent folder, hidden entries included, so a partly built folder under another
    // name would be found as well.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                IsEmpty());
}

struct BadSource {
    const char* file;
    /// Appended to the file; the fault is in its last line.
    const char* lines;
    // The beginning of the message after file and line; the rest is not compared.
    const char* reason;
};

TEST_F(MakeData, ReportsBadSourceTextWithItsLine)
{
    // Works on a copy, since the cases below spoil the files.
    const QString sources = data::starterSources;
    for (const QString& file : filesUnder(sources))
        test::writeFile(folder.filePath(file), test::readFile(sources + '/' + file));

    const char* const soups = "recipes/collections/2_soups.txt";
    // Some cases lean on the starter texts: "Соль" must already have a price there, and "Суп
    // гороховый" must already be a dish. In the last case a recipe names itself as its own
    // ingredient.
    const std::vector<BadSource> cases{
        {"products/products.tsv", "900\tРепа\tРепа", "значений в строке 3, а должно быть 9"},
        {"products/products.tsv", "1\tРепа\tРепа\t80\t1\t0\t5\t0\t2", "код должен"},
        {"products/products.tsv", "900\tРепа\tРепа\t80.5\t1\t0\t5\t0\t2", "«80.5» не число"},
        {"products/products.tsv", "900\tКрем\tCrème\t80\t1\t0\t5\t0\t2", "в названии «Crème»"},
        {"products/variants.tsv", "Картофель\tмолодой\t85", "у сезонного продукта"},
        {"costing/prices.tsv", "Соль\tМясной двор\tкг\t30\t0\t01.02.2026", "цена этого продукта уже задана"},
        {"costing/markups.tsv", "Соль\tЛарёк\t5\t01.02.2026", "точка «Ларёк» нигде не значится"},
        {soups, "\n# Новое\nУха | 250 | варка\n    Осётр | 50", "продукт «Осётр» нигде не значится"},
        {soups, "Уха | 250 | варка\n    Соль | 0", "число 0 должно быть больше нуля"},
        {soups, "Уха | 250 г | варка", "«250 г» не выход в граммах"},
        {soups, "Уха | 250 | варка", "в рецептуре нет продуктов"},
        {soups, "Суп гороховый | 250 | варка", "блюдо «Суп гороховый» уже есть"},
        {"recipes/semi_finished.txt", "Закваска | 100 | варка\n    Закваска | 10",
         "продукт «Закваска» нигде"},
    };
    for (const BadSource& bad : cases) {
        const QString file = folder.filePath(bad.file);
        const QByteArray good = test::readFile(file);
        const QByteArray spoilt = good + bad.lines;
        test::writeFile(file, spoilt);
        const QString expected = QString("%1:%2: %3").arg(file).arg(spoilt.count('\n') + 1).arg(bad.reason);
        EXPECT_THAT([&] { data::readSources(folder.path()); },
                    testing::ThrowsMessage<Error>(testing::StartsWith(expected.toStdString())));
        // Restored, so that the next case meets its own fault only.
        test::writeFile(file, good);
    }
}

} // namespace
} // namespace orimanta
