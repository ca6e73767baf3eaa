/*
 * Checks how base files are opened in connection slots and how the program switches to additional
 * bases. Each test works in its own data folder, creates the files it needs and scripts the
 * answers to the questions that opening them raises. Connecting reports its outcome as a number,
 * by throwing ProgramExit, or through the state of the slot, so the tests look at all three. The
 * switching tests also compare the settings, the configuration and the open slots, which have to
 * change together or not at all.
 */
#include "data_folder.h"

namespace orimanta::db {
namespace {

using test::column;
using test::FailsWith;
using testing::ElementsAre;
using testing::HasSubstr;

using Connecting = test::DataFolder;

TEST_F(Connecting, AMissingFileOffersTheDefaultPaths)
{
    settings.save("Data", "Dir_book", "/old");
    // The last argument keeps the attempt quiet: the missing file is reported by -1 alone, with no
    // question scripted.
    EXPECT_EQ(connections.ConnectSet(ConnSlot::stock, "db101.mdb", "dt104", true), -1);
    prompts.expectQuestion("db101.mdb) отсутствует в списке", false);
    // Answering no leaves the saved paths as they are and the slot without a connection.
    EXPECT_EQ(connectCosting(), -1);
    EXPECT_EQ(settings.text("Data", "Dir_book"), "/old");
    EXPECT_THAT([&] { costingBase(); }, testing::ThrowsMessage<Error>("Нет такого подключения к базе"));

    prompts.expectQuestion("Восстановить пути", true);
    prompts.expectMessage("Перезагрузите программу!");
    EXPECT_THROW(connectCosting(), ProgramExit);
    // Answering yes removes the saved path, so the fallback "absent" comes back, and the program
    // must be started again.
    EXPECT_EQ(settings.text("Data", "Dir_book", "absent"), "absent");
}

TEST_F(Connecting, AMissingTableLeavesTheBaseOpen)
{
    createBase("db101.mdb", {"CREATE TABLE other (ID INTEGER)"});
    // Going on after this question returns -2 but keeps the base open; refusing, as at the end of
    // the test, throws ProgramExit.
    prompts.expectQuestion("Запрашиваемая таблица не существует!", true);
    EXPECT_EQ(connectCosting(), -2);
    EXPECT_EQ(connections.ConnectSet(ConnSlot::stock, "db101.mdb", "Группы_ЕдИ", true), -2);
    EXPECT_TRUE(connections.Select_Connection(ConnSlot::stock).hasTable("other"));

    prompts.expectQuestion("Запрашиваемая таблица не существует!", false);
    EXPECT_THROW(connectCosting(), ProgramExit);
}

TEST_F(Connecting, AFileThatIsNoBaseIsReportedWithItsCauseAndLeftAlone)
{
    const QString file = createCostingBase("db101.mdb").file();
    // The Database that made the file was a temporary and is already gone, so these are the bytes
    // of a finished base.
    const QByteArray whole = test::readFile(file);
    // The contents are an empty file, a base without its beginning, the first half of a base, and
    // the 16 bytes that open every SQLite file followed by filler. The last one passes for a base
    // by its signature and fails only on what follows.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "пуст"},
        {whole.mid(1000), "не является базой данных"},
        {whole.left(whole.size() / 2), "повреждён"},
        {whole.left(16) + QByteArray(5000, '\x5a'), "повреждён"},
    };
    for (const auto& [content, cause] : cases) {
        test::writeFile(file, content);
        prompts.expectQuestion("Невозможно подключиться к базе данных: " + file, true);
        // The slot's number comes back although nothing was opened, so a caller has to ask
        // isConnected() as well.
        EXPECT_EQ(connectCosting(), 1);
        EXPECT_THAT(prompts.last().text.section("Причина: ", 1).toStdString(), HasSubstr(cause));
        EXPECT_FALSE(connections.isConnected(ConnSlot::costing));
        EXPECT_EQ(test::readFile(file), content);
        // The failed attempt must not leave any other file beside the base.
        EXPECT_THAT(files(), ElementsAre("db101.mdb"));
    }
    prompts.expectQuestion(settings.file(), false);
    EXPECT_THROW(connectCosting(), ProgramExit);
}

TEST_F(Connecting, ALockedBaseIsReported)
{
    // The object has to stay alive: its open exclusive transaction is what keeps the base locked
    // during the attempt.
    const Database other = createCostingBase("db101.mdb");
    other.execute("BEGIN EXCLUSIVE");
    prompts.expectQuestion("занята другой программой", false);
    EXPECT_THROW(connectCosting(), ProgramExit);
}

TEST_F(Connecting, ACostingBaseIsMadeWritableAndADishBaseIsNeverWritten)
{
    const QString costing = createCostingBase("db101.mdb").file();
    // Without the write permission the base could not be upgraded; connecting is expected to give
    // it back.
    QFile::setPermissions(costing, QFile::ReadOwner);
    EXPECT_EQ(connectCosting(), 1);
    EXPECT_TRUE(QFile::permissions(costing).testFlag(QFile::WriteOwner));

    const QString dishes = createBase("bl_base.mdb", {"CREATE TABLE Base_ID (l1 TEXT, l15 TEXT)"}).file();
    const QByteArray before = test::readFile(dishes);
    // The name differs from the file's in case only and still finds it.
    EXPECT_EQ(connections.ConnectSet(ConnSlot::dishes, "BL_BASE.MDB", "Base_ID"), 3);
    // The refusal comes from the connection, since the file itself was created writable.
    EXPECT_THAT([&] { connections.Select_Connection(ConnSlot::dishes).execute("DROP TABLE Base_ID"); },
                FailsWith(ErrorCode::baseReadOnly));
    EXPECT_EQ(test::readFile(dishes), before);
}

// Starts with the main costing base open and two additional ones in their subfolder, and counts
// the signals that announce a switch.
class Switching : public test::DataFolder {
protected:
    Switching()
    {
        createCostingBase("db101.mdb");
        createCostingBase("dop_calc\\fish.mdb");
        createCostingBase("dop_calc\\h.mdb");
        connectCosting();
        QObject::connect(&bases, &BaseSwitcher::switched, [this] { ++switches; });
    }

    QString baseInUse() const
    {
        // Reads through the stock slot although the fixture connects the costing slot, so a switch
        // has to move both. The text is the file's name, because createCostingBase() stores it as
        // the only unit group.
        return column(connections.Select_Connection(ConnSlot::stock), "SELECT l1 FROM [Группы_ЕдИ]").front();
    }

    BaseSwitcher bases{config, settings, connections};
    int switches = 0;
};

TEST_F(Switching, AnAdditionalBaseIsUpgradedRememberedAndLeftAgain)
{
    EXPECT_THAT(bases.additionalBases(BaseKind::costing), ElementsAre("fish.mdb", "h.mdb"));
    bases.switchTo(BaseKind::costing, "fish.mdb");
    EXPECT_EQ(baseInUse(), "dop_calc\\fish.mdb");
    EXPECT_EQ(bases.current(BaseKind::costing), "fish.mdb");
    // Loading the names from the settings again shows what the next start would open.
    EXPECT_EQ(Startup_Function::Load_Paths_And_Base_Names(settings, "").sDbWS, "dop_calc\\fish.mdb");
    // Neither this column nor the two tables below are made by createCostingBase(), so they come
    // from the upgrade during the switch.
    EXPECT_TRUE(costingBase().Open_Table("Menu").flExist("Кол_порц"));
    EXPECT_THAT(costingBase().tableNames(), testing::IsSupersetOf({"Margin", "Реестр_Калькуляций"}));

    bases.switchTo(BaseKind::costing, "");
    EXPECT_EQ(baseInUse(), "db101.mdb");
    // Going back to the main base removes the key instead of storing the main base's name.
    EXPECT_EQ(settings.text("Losses", "dbWS", "absent"), "absent");
    EXPECT_EQ(switches, 2);
}

TEST_F(Switching, ProductAndDishBasesHaveTheirOwnFoldersKeysAndSlots)
{
    createBase("dop_bp\\p.mdb", {"CREATE TABLE dt010 (ID INTEGER)"});
    createBase("dop_bb\\d.mdb", {"CREATE TABLE Base_ID (ID INTEGER)"});
    EXPECT_EQ(bases.current(BaseKind::products), "");
    bases.switchTo(BaseKind::products, "p.mdb");
    bases.switchTo(BaseKind::dishes, "d.mdb");
    EXPECT_EQ(settings.text("Prod", "dbProd"), "dop_bp\\p.mdb");
    EXPECT_EQ(settings.text("Bl", "NameBlBase"), "dop_bb\\d.mdb");
    EXPECT_EQ(connections.fileOf(ConnSlot::products), config.sDbProd);
    EXPECT_EQ(connections.fileOf(ConnSlot::dishes), config.sNameBlBase);

    config.sDbProd = "elsewhere\\p.mdb";
    // A base outside the additional folder has no name to give, which differs from the empty name
    // of the main base.
    EXPECT_EQ(bases.current(BaseKind::products), std::nullopt);
}

TEST_F(Switching, AFailureKeepsTheOldBaseAndSetting)
{
    bases.switchTo(BaseKind::costing, "h.mdb");
    test::writeFile(config.basePath("dop_calc\\text.mdb"), "not a base");
    createBase("dop_calc\\products.mdb", {"CREATE TABLE dt010 (ID INTEGER)"});
    createCostingBase("dop_calc\\no_menu.mdb").execute("DROP TABLE Menu");
    // One base is missing, one is not a database, one has no costing tables and one lacks only
    // Menu.
    for (const char* base : {"gone.mdb", "text.mdb", "products.mdb", "no_menu.mdb"})
        EXPECT_THROW(bases.switchTo(BaseKind::costing, base), Error) << base;
    EXPECT_EQ(settings.text("Losses", "dbWS"), "dop_calc\\h.mdb");
    EXPECT_THROW(connections.Reconnect_Slot(ConnSlot::costing, "dop_calc\\products.mdb", "dt104"), Error);
    EXPECT_EQ(connections.fileOf(ConnSlot::costing), "dop_calc\\h.mdb");

    test::writeFile(settings.file(), "{ does not parse");
    // The base fish.mdb is good; the settings file that cannot be parsed stops the switch, and the
    // slots and configuration must stay with h.mdb.
    EXPECT_THROW(bases.switchTo(BaseKind::costing, "fish.mdb"), Error);
    EXPECT_EQ(baseInUse(), "dop_calc\\h.mdb");
    EXPECT_EQ(config.sDbWS, "dop_calc\\h.mdb");
    // Only the successful switch at the start was announced.
    EXPECT_EQ(switches, 1);
}

} // namespace
} // namespace orimanta::db
