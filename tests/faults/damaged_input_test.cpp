/*
 * Damages recipe rows and settings at random and runs the whole costing on them. The rule under
 * test is that bad input leads either to a result or to a box, not to silence, an escaping
 * exception or a number that is not finite. Each seed starts from sound data, applies its damage,
 * costs the recipe "Пирог" through the desk and then looks at the boxes the user was shown. The
 * fixture counts the inputs that caused a box, so a test whose damage has no effect fails as well.
 */
#include "desk.h"
#include "mutator.h"
#include "recipes/codec.h"
#include "support/files.h"

namespace orimanta::test {
namespace {

using Секретность::Encode_Str;
using Секретность::Set_Str;

/// One recipe with all that costing can meet: nested semi-finished products, a seasonal product and one
/// that is counted by the piece.
class DamagedInput : public testing::Test {
protected:
    // The body runs after the members declared below have been initialised, which is why `egg`
    // already has its code here.
    DamagedInput()
    {
        settings.update("Calc", {{"bShowFullHS", "1"}, {"bNDS", "1"}, {"bLongPrice", "1"}});
        settings.save("Перевод", "1", QString("%1;40;1").arg(egg));
    }

    /// Lets the damage change the recipe's rows, costs it and puts the rows back.
    void costDamaged(const std::function<void(db::RecordSet&)>& damage)
    {
        db::RecordSet rows = dishes.Open_Table(table);
        damage(rows);
        // The damage may itself bring up boxes while it decodes a value. They are dropped, so that
        // only those of the costing count.
        desk.user.boxes.clear();
        desk.costAndPrint(table, "Пирог");
        EXPECT_TRUE(desk.menu.hasDishes() || !desk.user.boxes.isEmpty()) << "refused without a word";
        troubled += desk.user.boxes.isEmpty() ? 0 : 1;
        // The copy is a temporary table and visible to this connection alone, so the rows have to
        // be put back through `dishes`.
        dishes.execute("DELETE FROM " + db::quoted(table));
        dishes.execute("INSERT INTO " + db::quoted(table) + " SELECT * FROM sound");
    }

    /// Goes to some row and gives a field of it; mostly one that holds something.
    static QString somewhereIn(db::RecordSet& rows, Mutator& mutator)
    {
        // Rows are numbered from 1 while below() starts at 0: with six rows the result lies
        // between 1 and 6. The cursor stays on the chosen row, and callers rely on that when they
        // write to the field returned.
        rows.Move_To(1 + static_cast<int>(mutator.below(rows.Get_Rec_Count())));
        QStringList fields = rows.fieldNames();
        // Three times in four the empty fields of this row are left out, as damage to them would
        // often go unnoticed.
        if (!mutator.oneIn(4))
            fields.removeIf([&](const QString& field) { return rows.Get_Field(field).isNull(); });
        return mutator.pick(fields);
    }

    static void put(db::RecordSet& rows, const QString& field, const db::Value& value)
    {
        // Stores at once, so that the next damage and the costing, which reads through another
        // connection, both find the new value.
        rows.Edit_Rec();
        rows.Set_Field_Value(field, value);
        rows.Update_Rec();
    }

    void SetUp() override
    {
        dishes.execute("CREATE TEMP TABLE sound AS SELECT * FROM " + db::quoted(table));
        // A run without damage comes first. Unless it ends without a box and with both the card
        // and the blank shown, later boxes would prove nothing about the damage.
        costDamaged([](db::RecordSet&) {});
        ASSERT_EQ(desk.user.boxes, QStringList());
        ASSERT_EQ(desk.office.shown().size(), 2);
    }

    void TearDown() override
    {
        // `troubled` is counted over all seeds of one test.
        EXPECT_GT(troubled, 0) << "the damage never reached the program";
        std::cout << troubled << " inputs brought up a box\n";
    }

    // The order of the members matters: the products get their codes first, the recipe is built
    // from these codes, and `dishes` is opened on the base after that.
    Desk desk;
    Settings& settings = desk.canteen.settings;
    const int flour = desk.canteen.addProduct("Мука", 50, {.protein = 10, .starch = 70});
    const int egg = desk.canteen.addProduct("Яйцо", 200, {.protein = 13, .fat = 11});
    // The 80.0 given for each of the twelve months agrees with the turnip's two amounts in the
    // recipe: 80 percent of 70 is 56.
    const int turnip =
        desk.canteen.addProduct({.fullName = "Репа", .months = std::vector(12, 80.0)}, {.price = 40});
    const QString table = desk.canteen.addCollection(
        "Проба", {{"Пирог",
                   "150/10",
                   {{flour, 60, 60}},
                   {{"Фарш", "90", {{turnip, 70, 56}}, {{"Омлет", "35", {{egg, 40, 40}}}}}}}});
    const db::Database dishes{desk.context.dishBase().file(), db::Access::readWrite};
    const TextKey key{0};
    int troubled = 0;
};

TEST_F(DamagedInput, EncodedValues)
{
    forEachSeed(150, 10'000, [&](Mutator& mutator) {
        costDamaged([&](db::RecordSet& rows) {
            const QString field = somewhereIn(rows, mutator);
            // Garbles the encoded text as bytes, without decoding it first, so the result need not
            // be valid in any way.
            const QString stored = mutator.garbled(rows.Get_Field(field).text().toUtf8());
            put(rows, field, stored);

            // Under any key, whole groups are either refused or read as what they say.
            const TextKey anyKey(static_cast<int>(mutator.oneIn(2) ? mutator.below(1000) : 0));
            // A user of its own keeps the boxes of this check apart from those by which the
            // costing is judged.
            AgreeableUser user;
            const QString text = Set_Str(stored, anyKey, user);
            // A box means refusal, and then no half-read text may come back. Otherwise encoding
            // the text again must give the stored value, but only if its length is a multiple of
            // four: 8 characters are two whole groups, while 10 leave two over that need not
            // survive.
            if (!user.boxes.isEmpty()) {
                EXPECT_EQ(text, "");
            } else if (stored.size() % 4 == 0) {
                EXPECT_EQ(Encode_Str(text, anyKey), stored);
            }
        });
    });
}

TEST_F(DamagedInput, RecipeRows)
{
    const auto damageOnce = [&](db::RecordSet& rows, Mutator& mutator) {
        // somewhereIn moves the cursor, so the order counts: both foreign values come from the
        // first row chosen, and the next call goes on to the row that will be damaged. The two may
        // be the same.
        const db::Value foreign = rows.Get_Field(somewhereIn(rows, mutator));
        const db::Value foreignCode = rows.Get_Field("l15");
        const QString field = somewhereIn(rows, mutator);
        // Of twelve equal chances, one each goes to deleting the row, doubling a row, emptying a
        // field and copying a foreign value, and two go to the links between rows. The other six
        // decode the value, alter it and encode it again, so that the damage gets past the
        // decoding and into the calculation.
        const qsizetype how = mutator.below(12);
        if (how == 0)
            rows.Delete_Rec();
        else if (how == 1)
            dishes.execute("INSERT INTO " + db::quoted(table) + " SELECT * FROM sound WHERE l15 = ?",
                           {foreignCode});
        else if (how == 2)
            put(rows, field, {});
        else if (how == 3)
            put(rows, field, foreign);
        else if (how <= 5) // circles, orphans and twins among the semi-finished products
            put(rows, how == 4 ? "l13" : "l15", foreignCode);
        else
            put(rows, field,
                Encode_Str(mutator.misread(Set_Str(rows.Get_Field(field).text(), key, desk.user)), key));
    };
    forEachSeed(150, 10'000, [&](Mutator& mutator) {
        costDamaged([&](db::RecordSet& rows) {
            // One to three damages add up, each working on the table as the one before left it.
            for (qsizetype times = 1 + mutator.below(3); times > 0; --times)
                damageOnce(rows, mutator);
        });
    });
}

/// The keys that start-up, costing, the card and the blank read, after the name of their section.
constexpr const char* keysRead[] = {
    "Calc Menu1 Menu2 GlobalNac bNDS dNDS bLongPrice bReCalcPrice lCodeReCalc bShowHSMenu bShowECOnly "
    "bShowFullHS bShowPriceMenu bOutInMenu bShowGroupMenu bShowRUB bUseTireForPrice bShowSumInTemplate "
    "bShowSumECInTemplate bShowNumCardInMenu bShowProdsInMenu bShowWeekDayName bAddStr bBoldInDay SignForPrice "
    "sShortRub sFullKop Table_Client",
    "Calc dKoefPrice dSumm sTitle NotShowNettoInCalcCard sNameOrg sNumCard sNameCard sDay sDateStamp lFSTr lNum "
    "lName lNorm lPrice lSumm lNetto sCellForReal MergeCellDate RoundPriceMenu sStrForPrice bUseLineForMenu",
    "Calc GlobalNac dNDS dKoefPrice dSumm lFSTr RoundPriceMenu",
    "ШаблонМеню ПерваяСтрока ПерваяКолонка КолонкаИмя КолонкаВыход КолонкаЦена КолонкаТолькоКалорий "
    "ВыделятьЖГруппы",
    "Перевод 1 1 1 2",
    "Bl TextKey Table_Bl_Bases NameBlBase",
    "Prod dbProd tbProd tbProdCalc tbReal tbNakl tbMenu tbEDI",
    "Losses dbWS tbГруппы_ЕдИ",
    "Data Dir_book Dir_of_Base dop_bb",
};

TEST_F(DamagedInput, SettingsFile)
{
    const QByteArray sound = readFile(settings.file());
    forEachSeed(60, 10'000, [&](Mutator& mutator) {
        // Undoes the damage of the previous seed, and anything the program may have saved
        // meanwhile.
        writeFile(settings.file(), sound);
        for (qsizetype times = 1 + mutator.below(6); times > 0; --times) {
            // The last four lines name files and tables, without which little else would be tried.
            QStringList keys = QString(keysRead[mutator.below(mutator.oneIn(6) ? 9 : 5)]).split(' ');
            // What remains after the section is the list to draw from, where repeating a key makes
            // it likelier: in "Перевод 1 1 1 2" key 1 comes up three times in four.
            const QString section = keys.takeFirst();
            const QString key = mutator.pick(keys);
            settings.save(section, key,
                          mutator.oneIn(4) ? "1" : mutator.misread(settings.text(section, key)));
        }
        // Beyond wrong values, this breaks the syntax of the file itself, after the single keys
        // have been saved.
        if (mutator.oneIn(4))
            writeFile(settings.file(), mutator.garbled(readFile(settings.file())));
        // Kept from before the start, to show that a start which is refused leaves the user's file
        // untouched byte for byte.
        const QByteArray damaged = readFile(settings.file());

        desk.user.boxes.clear();
        if (desk.startProgram()) {
            // The program started above has ended, and the desk still works with what it loaded
            // from the sound file. The paths, the rules for pieces and the layout of the blank are
            // loaded again, so that the costing meets the damage.
            desk.canteen.config =
                Startup_Function::Load_Paths_And_Base_Names(settings, desk.canteen.programFolder());
            // Rebuilt in place, so the object keeps its address. Between the two calls there is no
            // live object, and nothing that uses it may be put there.
            std::destroy_at(&desk.canteen.pieces); // they remember the rules
            std::construct_at(&desk.canteen.pieces, settings);
            desk.reports.blankLayout = Startup_Function::Load_Menu_Template_Settings(settings);
            desk.costAndPrint(table, "Пирог");
        } else {
            EXPECT_NE(desk.user.boxes, QStringList()) << "refused without a word";
            EXPECT_EQ(readFile(settings.file()), damaged);
        }
        troubled += desk.user.boxes.isEmpty() ? 0 : 1;
    });
}

} // namespace
} // namespace orimanta::test
