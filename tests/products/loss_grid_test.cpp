/*
 * Checks the grid of processing losses on the product card, from a single standard value to named
 * variants or months. Values lie in the product's own record: Out for the standard one, and twelve
 * numbered pairs of name and figure for the rest. Tests edit the grid as a user would and then
 * read the record, because a row's number need not be that of its slot.
 */
#include "card_fixture.h"

#include "settings/options.h"

namespace orimanta::test {
namespace {

using testing::ElementsAre;

// The turnip is added when the class's own members are set up, after the base constructor has
// emptied the tables, so it is the first product a card shows.
class CardLosses : public CardFixture {
protected:
    // The UPDATE has no condition and changes every product. It runs before the card opens, so the
    // card reads the new values.
    void openWith(const QString& assignments)
    {
        productBase().execute("UPDATE dt010 SET " + assignments);
        open();
    }

    QString fields(const QString& names) const
    {
        return stored(productBase(), "SELECT " + names + " FROM dt010").first();
    }

    void removeRow(int row)
    {
        clickCell(losses(), row, 0);
        press(losses(), Qt::Key_Delete);
    }

    const int turnip = canteen.addProduct({.fullName = "Репа", .retention = 90}, {.price = 40});
};

// Adding to the standard value turns it into the first named variant, with its 90, and puts a new
// one at 100 beside it. Deleting down to one row goes the other way: the 65,5 left over moves into
// Out and both names are emptied.
TEST_F(CardLosses, GoesFromTheStandardValueToVariantsAndBack)
{
    open();
    EXPECT_THAT(shown(losses()), ElementsAre("(стандартн.)|90,00"));
    EXPECT_THAT(disabledItems(losses()), ElementsAre("Удалить", "По-умолчанию"));
    EXPECT_EQ(openEditor(losses(), 0, 0), nullptr);
    canteen.prompts.expectMessage("Удалить единственную обработку невозможно");
    removeRow(0);

    pickFromPopup(losses(), {"Добавить"});
    EXPECT_THAT(shown(losses()), ElementsAre("потери|90,00", "очистка|100"));
    editCell(losses(), 1, 1, "65.5");
    removeRow(0);
    EXPECT_THAT(shown(losses()), ElementsAre("(стандартн.)|65,50"));
    EXPECT_EQ(fields("[Список1], [Список2], Out"), "||65,5");
}

TEST_F(CardLosses, HoldsTwelveVariantsAndClosesTheGapOfADeletedOne)
{
    open();
    // The standard row counts as the first, so eleven additions make twelve.
    for (int count = 2; count <= 12; ++count)
        pickFromPopup(losses(), {"Добавить"});
    canteen.prompts.expectMessage("Максимально может быть 12 вариантов.");
    pickFromPopup(losses(), {"Добавить"});

    editCell(losses(), 11, 0, "д'Артуа");
    editCell(losses(), 11, 1, "12");
    removeRow(2);
    press(losses(), Qt::Key_Delete); // nothing is selected any more
    EXPECT_EQ(losses()->rowCount(), 11);
    // The last variant has moved from slot 12 to 11. The freed slot loses its name but keeps the
    // figure 12, so the name decides whether a slot is shown.
    EXPECT_EQ(fields("[Список11], [Потери11], [Список12], [Потери12]"), "д'Артуа|12||12");
}

// Slots 2, 5 and 12 are filled, so row 1 stands for slot 5 and the edit must land in Потери5. A
// variant added later takes the free slot 1 and appears at the top.
TEST_F(CardLosses, ARowAddressesItsOwnSlotAcrossGaps)
{
    openWith(
        "[Список2] = 'а', [Потери2] = 20, [Список5] = 'б', [Потери5] = 50, [Список12] = 'в', [Потери12] = 60");
    editCell(losses(), 1, 1, "55");
    pickFromPopup(losses(), {"По-умолчанию"});
    EXPECT_EQ(fields("[Потери2], [Потери5], Out"), "20|55|55");

    canteen.prompts.expectMessage("Укажите название");
    editCell(losses(), 1, 0, " ");
    pickFromPopup(losses(), {"Добавить"});
    removeRow(1);
    EXPECT_THAT(shown(losses()), ElementsAre("очистка|100,00", "б|55,00", "в|60,00"));
}

// Slots 1 and 2 are read as January and February while the box is ticked. Months cannot be
// renamed, added or deleted, so removeRow(0) has no effect, but a figure typed for February is
// there for variant б afterwards.
TEST_F(CardLosses, TheSeasonalBoxTurnsTheSameValuesIntoMonths)
{
    openWith("[Список1] = 'а', [Потери1] = 20, [Список2] = 'б', [Потери2] = 30");
    click(*card, "chkSez");
    EXPECT_EQ(losses()->rowCount(), 12);
    EXPECT_THAT(shown(losses()).first(3), ElementsAre("январь|20,00", "февраль|30,00", "март|"));
    EXPECT_EQ(openEditor(losses(), 0, 0), nullptr);
    EXPECT_EQ(openPopup(losses()), nullptr);
    removeRow(0);
    editCell(losses(), 1, 1, "35");
    EXPECT_EQ(fields("l72"), "1");

    click(*card, "chkSez");
    EXPECT_THAT(shown(losses()), ElementsAre("а|20,00", "б|35,00"));
    EXPECT_EQ(fields("l72"), "0");
}

// In this mode the grid shows 10000 divided by the stored figure: 80 is shown as 125,00, and 200
// typed is stored as 50. Zero has no counterpart, so it is refused when typed and shown as blank
// when stored.
TEST_F(CardLosses, TheYieldModeConvertsBothWaysAndRefusesWhatItCannot)
{
    canteen.settings.save(option::boolProcUseInBase, "False");
    openWith("Out = 80");
    EXPECT_EQ(losses()->horizontalHeaderItem(1)->text(), "Выход, г");
    EXPECT_THAT(shown(losses()), ElementsAre("(стандартн.)|125,00"));

    for (const auto& [typed, message] :
         {std::pair{"0", "нулю"}, {"1,2,3", "числовое"}, {",", "числовое"}, {"", "числовое"}}) {
        canteen.prompts.expectMessage(message);
        editCell(losses(), 0, 1, typed);
        EXPECT_EQ(fields("Out"), "80") << typed;
    }
    editCell(losses(), 0, 1, "200");
    EXPECT_EQ(fields("Out"), "50");

    openWith("Out = 0");
    EXPECT_THAT(shown(losses()), ElementsAre("(стандартн.)|"));
}

// The open grid still has its old header, so 80 is stored as 80 and not as 125. The new mode takes
// effect when a product is shown again.
TEST_F(CardLosses, AFigureMeansWhatTheHeaderSaysWhenTheOptionChangesUnderAnOpenCard)
{
    open();
    canteen.settings.save(option::boolProcUseInBase, "False");
    editCell(losses(), 0, 1, "80");
    EXPECT_EQ(fields("Out"), "80");

    moveTo("Репа");
    EXPECT_EQ(losses()->horizontalHeaderItem(1)->text(), "Выход, г");
    EXPECT_THAT(shown(losses()), ElementsAre("(стандартн.)|125,00"));
}

TEST_F(CardLosses, AProductShownAfterASeasonalOneGetsItsMissingFlag)
{
    canteen.addProduct("Соль", 10);
    // CASE without ELSE gives null for Соль, which must become 0 when it is shown and not take
    // over the 1 of the product before it.
    openWith(QString("l72 = CASE [Код] WHEN %1 THEN 1 END").arg(turnip));
    moveTo("Соль");
    EXPECT_THAT(stored(productBase(), "SELECT l72 FROM dt010 ORDER BY rowid"), ElementsAre("1", "0"));
}

} // namespace
} // namespace orimanta::test
