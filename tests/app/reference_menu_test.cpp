/*
 * Checks the windows that switch the program to another product or dish base, and the way back
 * from a product base that cannot be opened. Expected prompts are scripted before the click that
 * raises them. The outcome is read from the stored settings, from the absence of the chooser or
 * from the product list.
 */
#include "running_program.h"
#include "support/files.h"

#include <QFile>
#include <QListWidget>

namespace orimanta::test {
namespace {

using ReferenceMenu = RunningProgram;

TEST_F(ReferenceMenu, TheChoosersSwitchTheProductAndDishBases)
{
    ASSERT_TRUE(start());
    const auto install = [this](const QString& item, const QString& window, const QString& folder,
                                const QString& file) {
        choose(item);
        prompts.expectMessage("Установлено подключение к базе: " + folder + file);
        doubleClickItem(control<QListWidget>(*control(main(), window), "lBases"), file);
        settle();
        // The chooser must be gone after a successful choice.
        EXPECT_EQ(main().findChild<QWidget*>(window), nullptr);
    };
    install("mDopProd", "fDopBProd", "dop_bp\\", Canteen::additionalProductBase);
    install("mDopBB", "fDopBB_2", "dop_bb\\", Canteen::additionalDishBase);
    EXPECT_EQ(canteen.settings.text(option::dbProd), "dop_bp\\Очищенные овощи.mdb");
    EXPECT_EQ(canteen.settings.text(option::NameBlBase), "dop_bb\\Детское питание.mdb");
}

TEST_F(ReferenceMenu, TheProductChooserLeadsAwayFromADamagedBaseButNeedsOneToBeThere)
{
    const QString file = canteen.config.basePath("dop_bp") + "/bad.mdb";
    // These bytes are no database, so the start has to ask whether to go on.
    writeFile(file, QByteArray(5000, 'x'));
    canteen.settings.save(option::dbProd, "dop_bp\\bad.mdb");
    prompts.expectQuestion("Невозможно подключиться к базе данных", true);
    ASSERT_TRUE(start());

    // With its file away, the product base is missing rather than damaged, and the chooser refuses
    // to open.
    ASSERT_TRUE(QFile::rename(file, file + ".away"));
    prompts.expectMessage("Не обнаружена база продуктов в системе!");
    choose("mDopProd");
    EXPECT_EQ(main().findChild<QWidget*>("fDopBProd"), nullptr);

    // The damaged file is enough for the chooser to open, and the standard base then fills the
    // product list.
    ASSERT_TRUE(QFile::rename(file + ".away", file));
    choose("mDopProd");
    prompts.expectMessage("Установлено подключение к базе: db011.mdb");
    doubleClickItem(control<QListWidget>(main(), "lBases"), "(стандартная)");
    choose("base_prod");
    EXPECT_GT(control<QListWidget>(main(), "lProds")->count(), 0);
}

} // namespace
} // namespace orimanta::test
