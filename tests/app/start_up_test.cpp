/*
 * Checks how the program starts: where it looks for its data, which bases it misses, and when it
 * asks, warns or gives up. The first tests call the command line and base checks directly on a
 * configuration of their own. The rest start the whole program on a prepared canteen, with the
 * expected prompts scripted beforehand, and look at the result of the start, the caption and the
 * files on disk. Each call of start destroys the fixture's previous program first, which the tests
 * for repeated starts and second copies rely on.
 */
#include "app/start_up.h"

#include "running_program.h"
#include "support/files.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTimer>

namespace orimanta::test {
namespace {

using StartUp = RunningProgram;

// Maps each path to its whole content, hidden files and subfolders included, so comparing two
// results shows files added, removed or changed.
std::map<QString, QByteArray> filesOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString file = entries.next();
        files[file] = readFile(file);
    }
    return files;
}

TEST(CommandLine, TheLastDirArgumentGivesTheDataRoot)
{
    for (const auto& [arguments, root] :
         std::map<QStringList, QString>{{{"/FUNC", "/DIR:"}, "stored"},
                                        {{"/dir:/srv/Мои данные/"}, "/srv/Мои данные"},
                                        {{"/DIR:/a", "/DIR:Data\\"}, "/opt/orimanta/Data"},
                                        {{"/DIR:\\Data"}, "\\Data"},
                                        {{"/dir:D:\\Data\\"}, "D:\\Data"},
                                        {{"/DIR:D:"}, "/opt/orimanta/D:"},
                                        {{"/DIR:\\\\server\\share"}, "\\\\server\\share"}}) {
        // A new configuration for each case, so that no root carries over from the one before.
        DataConfig config{.sDir_book = "stored"};
        Base_Func_KV::Parse_Command_Line(arguments, "/opt/orimanta", config);
        EXPECT_EQ(config.sDir_book, root);
    }
}

TEST(CommandLine, AProgramAtTheRootDoublesNoSeparator)
{
    const QTemporaryDir folder;
    const Settings settings(folder.filePath("settings.json"));
    DataConfig config = Startup_Function::Load_Paths_And_Base_Names(settings, "/");
    // Joining the root folder and the name with a separator of its own would give //KV_Bases.
    EXPECT_EQ(config.sDir_book, "/KV_Bases");
    Base_Func_KV::Parse_Command_Line({"/DIR:Data"}, "/", config);
    EXPECT_EQ(config.sDir_book, "/Data");
}

TEST(BaseCheck, NamesOnlyTheMissingBase)
{
    const QTemporaryDir folder;
    const DataConfig config{.sDir_book = folder.path(),
                            .sDir_of_Base = "DB",
                            .sDbWS = "db101.mdb",
                            .sDbProd = "db011.MDB",
                            .sNameBlBase = "bl_base.mdb"};
    writeFile(folder.filePath("DB/db101.mdb"), "");
    // The configuration spells this name with .MDB, so a base must be found whatever the case of
    // its letters. The files are empty because only their presence counts.
    writeFile(folder.filePath("DB/db011.mdb"), "");
    EXPECT_EQ(Start_UP::Check_Bases(config),
              QStringList{"отсутствует база блюд - " + folder.filePath("DB/bl_base.mdb")});
}

TEST_F(StartUp, OpensAccessBasesWithoutChangingThem)
{
    const QString root = canteen.programFolder() + "/access";
    if (!copySamples("jet", root))
        GTEST_SKIP() << "the sample Access files are absent";
    const auto delivered = filesOf(root);

    ASSERT_TRUE(start({"/DIR:access"}));
    EXPECT_EQ(main().windowTitle(), "Ориманта [db101.mdb]");
    EXPECT_EQ(control<QLabel>(main(), "lblMEss")->text(), "Программа загружена и готова к работе.");

    const auto afterFirstStart = filesOf(root);
    // Both maps are sorted by path, as std::ranges::includes requires. New files are allowed, but
    // each delivered one must still be there with the same bytes.
    EXPECT_TRUE(std::ranges::includes(afterFirstStart, delivered));
    // Opened for reading only, so that this look at the converted base does not itself change the
    // files compared below.
    const db::RecordSet menus =
        db::Database(root + "/DB/db101.mdb.sqlite", db::Access::readOnly).Open_Table("Menu");
    EXPECT_EQ(menus.Get_Rec_Count(), 300);
    EXPECT_EQ(menus.fieldNames().size(), 23);

    ASSERT_TRUE(start({"/DIR:access"}));
    // The second start must find the work done: no file is added or rewritten.
    EXPECT_TRUE(filesOf(root) == afterFirstStart);
}

TEST_F(StartUp, TheCaptionNamesTheStoredBaseByItsFileUntilTheCostingBaseIsSwitched)
{
    canteen.settings.save(option::dbWS, "dop_calc\\Филиал.mdb");
    ASSERT_TRUE(start());
    // A stored base is named by its file alone, whereas a switch during the run shows the folder
    // as well.
    EXPECT_EQ(main().windowTitle(), "Ориманта [Филиал.mdb]");

    BaseSwitcher& bases = program->context().bases;
    bases.switchTo(BaseKind::dishes, Canteen::additionalDishBase);
    EXPECT_EQ(main().windowTitle(), "Ориманта [Филиал.mdb]");
    bases.switchTo(BaseKind::costing, Canteen::additionalCostingBase);
    EXPECT_EQ(main().windowTitle(), "Ориманта [dop_calc\\Филиал.mdb]");
    // An empty name goes back to the standard base.
    bases.switchTo(BaseKind::costing, {});
    EXPECT_EQ(main().windowTitle(), "Ориманта [db101.mdb]");
}

TEST_F(StartUp, NamesEveryMissingBase)
{
    const QString folder = canteen.programFolder() + "/none/DB/";
    // One message lists the missing bases together, in the order costing, products, dishes.
    prompts.expectMessage("Нет полного комплекта баз\n\nотсутствует база калькуляций - " + folder +
                          "db101.mdb\nотсутствует база продуктов - " + folder +
                          "db011.MDB\nотсутствует база блюд - " + folder +
                          "bl_base.mdb\nStart_UP\nMain\nКод: 0");
    EXPECT_FALSE(start({"/DIR:none"}));
}

TEST_F(StartUp, AsksBeforeASecondCopyButNotAfterTheFirstHasGone)
{
    ASSERT_TRUE(start());
    prompts.expectQuestion("Программа уже запущена!", false);
    // Made with newCopy because start would destroy the first program. This copy lives only until
    // the end of the statement.
    EXPECT_FALSE(newCopy()->Main());

    auto second = newCopy();
    prompts.expectQuestion("Программа уже запущена!", true);
    EXPECT_TRUE(second->Main());

    prompts.expectQuestion("Программа уже запущена!", false);
    // The first program is gone by now, yet the second copy is enough to bring up the question.
    EXPECT_FALSE(start()) << "the second copy counts too";
    second.reset();
    EXPECT_TRUE(start());
}

TEST_F(StartUp, StopsOnSettingsThatDoNotParseAndLeavesThemAlone)
{
    // Both closing braces are missing. The file must stay byte for byte as it is, so that the
    // user's settings are not overwritten.
    const QByteArray broken = R"({"Calc": {"bNDS": "1")";
    writeFile(canteen.settings.file(), broken);
    prompts.expectMessage("Не удалось прочитать файл настроек:\n" + canteen.settings.file());
    EXPECT_FALSE(start());
    EXPECT_EQ(readFile(canteen.settings.file()), broken);
}

TEST_F(StartUp, ADamagedCostingBaseEndsTheProgramUnlessTheUserGoesOn)
{
    writeFile(canteen.config.basePath("db101.mdb"), QByteArray(5000, 'x'));
    // The same damaged base is tried with both answers: a refusal ends the start, while going on
    // brings one more message and a running program.
    for (const bool goOn : {false, true}) {
        prompts.expectQuestion("Невозможно подключиться к базе данных", goOn);
        if (goOn)
            prompts.expectMessage("Ошибочная ссылка на базу!");
        EXPECT_EQ(start(), goOn);
    }
}

TEST_F(StartUp, GoesOnWhenAnotherProgramKeepsTheUpgradeOut)
{
    const db::Database other = canteen.context.costingBase();
    // Without this column and the Margin table the base needs an upgrade, so the start has
    // something to attempt.
    other.execute("ALTER TABLE Menu DROP COLUMN [Кол_порц]");
    other.execute("DROP TABLE Margin");
    prompts.expectMessage("Не удалось получить монопольный доступ к базе!");
    prompts.expectMessage("Create_Margin_Table");
    // The program starts inside the other connection's open transaction, which denies it exclusive
    // access. It must report that and still come up.
    other.transaction([&] { EXPECT_TRUE(start()); });
}

TEST_F(StartUp, TheAboutBoxIsOneWindowWhoseCreditsRiseAndStartAgain)
{
    ASSERT_TRUE(start());
    choose("about");
    choose("about");
    ASSERT_EQ(main().findChildren<QWidget*>("frmAbout2").size(), 1);
    EXPECT_EQ(control<QLabel>(main(), "lblVersion")->text(), "Версия 1.0.0");

    const QWidget* credits = control(main(), "lblText");
    auto* timer = control<QTimer>(main(), "timText");
    const auto tick = [&](int times) {
        // Timer events are sent by hand, so 600 ticks take no real time. QTimer answers only an
        // event that carries its own id.
        for (QTimerEvent event(timer->timerId()); times > 0; --times)
            QCoreApplication::sendEvent(timer, &event);
    };
    const int start = credits->y();
    tick(600);
    // y grows downwards, so rising credits lose y: 600 ticks take off 200 pixels, a third of a
    // pixel each, with 1 allowed for rounding.
    EXPECT_NEAR(credits->y(), start - 200, 1);
    tick(300);
    // Without a new start, 900 ticks would have brought the text to start - 300.
    EXPECT_GT(credits->y(), start - 200);

    press(control(main(), "cmdOK"), Qt::Key_Escape);
    settle();
    EXPECT_EQ(main().findChild<QWidget*>("frmAbout2"), nullptr);
}

} // namespace
} // namespace orimanta::test
