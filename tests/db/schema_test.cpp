/*
 * Checks the start-up upgrade of a costing base: what it adds to old tables, that it is done whole
 * or undone, and that repeating it changes nothing. Two connections share one file: the program's
 * own, made by connectCosting(), and `other`, which prepares the old state, holds locks and looks
 * at the result. Boxes that a test expects are announced to `prompts` before the upgrade runs.
 */
#include "data_folder.h"
#include "db/schema.h"

namespace orimanta::db {
namespace {

using testing::ElementsAre;

class Upgrade : public test::DataFolder {
protected:
    void start()
    {
        connectCosting();
        Base_Func_KV::Upgrade_Menu_Table(connections, config, prompts);
    }
    // Opens the file anew each time, so the answer does not depend on what a longer-lived
    // connection knows of the table.
    QStringList menuFields() const
    {
        return Database(other.file(), Access::readOnly).Open_Table("Menu").fieldNames();
    }

    Database other = createCostingBase("db101.mdb"); ///< another program's connection
};

TEST_F(Upgrade, AddsWhatIsMissingInOrder)
{
    // One field is there beforehand, in lower case. It has to be recognised and kept, not added
    // again; mid(3) skips the three fields Menu has from the beginning.
    other.execute("ALTER TABLE Menu ADD COLUMN [код_карты] INTEGER");
    start();
    EXPECT_THAT(menuFields().mid(3), ElementsAre("код_карты", "Code_Dish", "Реестр_Код", "Код_Калькуляции",
                                                 "Дата_Утв", "Дата_Сост", "sOut", "Хим_состав", "Кол_порц"));
    EXPECT_THAT(costingBase().Open_Table("Реестр_Калькуляций").fieldNames(),
                ElementsAre("Код", "Код_Карты", "Дата", "Имя_Карты", "Код_Калькуляции"));

    RecordSet menu = costingBase().Open_Table("Menu");
    menu.Edit_Rec();
    // The new fields differ in what they take: this one a text of 5000 letters, Code_Dish an empty
    // text. sOut refuses an empty text, and does so in Update_Rec rather than in Set_Field_Value.
    menu.Set_Field_Value("Хим_состав", QString(5000, u'ж'));
    menu.Set_Field_Value("Code_Dish", "");
    menu.Update_Rec();
    menu.Edit_Rec();
    menu.Set_Field_Value("sOut", "");
    EXPECT_THROW(menu.Update_Rec(), Error);
}

TEST_F(Upgrade, ASecondStartNeitherWritesNorNeedsTheWriteLock)
{
    start();
    Create_Margin_Table(costingBase());
    const QByteArray upgraded = test::readFile(other.file());
    // Holds the write lock during the second start. Even a write that changed nothing would be
    // turned away here, and the comparison of bytes shows that the file stayed as it was.
    other.transaction([&] {
        start();
        Create_Margin_Table(costingBase());
        upgradeCostingBase(costingBase(), "Menu");
    });
    EXPECT_EQ(test::readFile(other.file()), upgraded);
}

TEST_F(Upgrade, OneThatAnotherCopyHasJustMadeIsNotRepeated)
{
    connectCosting();
    // Lets the program's connection see the old table before `other` upgrades it. The upgrade must
    // look again, since SQLite refuses to add a column that exists.
    ASSERT_FALSE(costingBase().Open_Table("Menu").hasField("sOut"));
    upgradeCostingBase(other, "Menu");
    EXPECT_NO_THROW(upgradeCostingBase(costingBase(), "Menu"));
}

TEST_F(Upgrade, TheLookUpsUseIndexes)
{
    // The base lacks this table at first; it has to exist before the upgrade for its index to be
    // made.
    other.execute("CREATE TABLE dt102 (KodProd INTEGER, ID_Sel INTEGER, ID_Real INTEGER)");
    start();
    Create_Margin_Table(costingBase());
    for (const QString search :
         {"Menu WHERE ID_Real = 1 AND Date = ''", "dt102 WHERE KodProd = 1 AND ID_Sel > 0",
          "[Реестр_Калькуляций] WHERE [Имя_Карты] = ''", "[Реестр_Калькуляций] WHERE [Код_Карты] = 1",
          "Margin WHERE groupe = '' AND dishe = '' AND base = ''"}) {
        // SQLite's plan says SEARCH when it goes straight to the matching rows and SCAN when it
        // walks through the whole table.
        const RecordSet plan = costingBase().Open_Query("EXPLAIN QUERY PLAN SELECT * FROM " + search);
        EXPECT_THAT(plan.Get_Field("detail").text().toStdString(), testing::StartsWith("SEARCH"));
    }
}

TEST_F(Upgrade, ABaseInUseIsReportedAndStartUpGoesOn)
{
    connectCosting();
    prompts.expectMessage("Не удалось получить монопольный доступ к базе!");
    // The program's connection is open already, so the lock meets the upgrade itself and not the
    // connecting.
    other.transaction([&] { Base_Func_KV::Upgrade_Menu_Table(connections, config, prompts); });
    EXPECT_EQ(menuFields().size(), 3);
}

TEST_F(Upgrade, AFailureAtTheLastStepUndoesTheFirst)
{
    // Tables and indexes share one set of names in SQLite, so this index prevents the table of
    // that name from being created. The fields added to Menu before that must vanish again, also
    // in the view of the connection that added them.
    other.execute("CREATE INDEX [Реестр_Калькуляций] ON dt104 (ID)");
    prompts.expectMessage("Ошибка выполнения функции");
    start();
    EXPECT_EQ(menuFields().size(), 3);
    EXPECT_FALSE(costingBase().Open_Table("Menu").hasField("sOut"));
}

TEST_F(Upgrade, TablesInAnotherCaseAreNotDoubled)
{
    other.execute("CREATE TABLE [реестр_калькуляций] ([Код] INTEGER)");
    other.execute("CREATE TABLE margin (id INTEGER)");
    const QStringList tables = other.tableNames();
    // The table found under the lower-case name lacks the expected fields, which is reported. Menu
    // is still completed: 3 old fields and 9 new ones make 12.
    prompts.expectMessage("Create_Table_Reg");
    start();
    Create_Margin_Table(costingBase());
    EXPECT_EQ(other.tableNames(), tables);
    EXPECT_EQ(menuFields().size(), 12);
}

} // namespace
} // namespace orimanta::db
