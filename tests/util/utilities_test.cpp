/*
 * Tests the small helpers on yields, money, names, keys, piece rules, menu variants and paths.
 * Each test gets a fresh temporary folder with its own settings file, so whatever it saves stays
 * out of the others. Most pair inputs with the exact text or number expected, including the odd
 * results for bad input that callers may count on. Boxes are checked through ScriptedPrompts.
 */
#include "support/doubles.h"
#include "support/files.h"
#include "util/keys.h"
#include "util/menu_variants.h"
#include "util/option_values.h"
#include "util/paths.h"
#include "util/piece_rules.h"
#include "util/words.h"
#include "util/yields.h"

#include <QTemporaryDir>

namespace orimanta::test {
namespace {

using testing::ElementsAre;

// The order of the members matters: the settings file lies in the folder, and the piece rules are
// built on the settings.
struct Utilities : testing::Test {
    QTemporaryDir folder;
    Settings settings{folder.filePath("settings.json")};
    PieceRules pieces{settings};
};

TEST_F(Utilities, ACompositeYieldIsTheSumOfItsParts)
{
    // An unreadable part throws away the sum so far, and later parts count from 0: "150/abc/30"
    // goes 150, 0, 30. "1.5" is unreadable too, for want of a decimal comma, so "1.5/2" gives 2.
    for (const auto& [yield, grams] : std::map<QString, double>{{"150/50", 200},
                                                                {"150\\50", 200},
                                                                {"1,5/2", 3.5},
                                                                {"150/", 150},
                                                                {"", 0},
                                                                {"/", 0},
                                                                {"abc/50", 50},
                                                                {"150/abc", 0},
                                                                {"150/abc/30", 30},
                                                                {" 150 / 50 ", 200},
                                                                {"1.5/2", 2}})
        EXPECT_EQ(Base_Func_KV::Sum_Out(yield), grams) << qPrintable(yield);
}

TEST_F(Utilities, MoneyTextCarriesKopecksAndHasOneSign)
{
    // The amount is rounded to whole kopecks before it is split: 12.996 becomes 1300 kopecks and
    // so 13 roubles. Half a kopeck goes to the even side, 12.5 to 12. The minus stands before the
    // roubles even when these are 0, and goes when the whole amount rounds to nothing.
    for (const auto& [amount, text] : std::map<double, QString>{{12.5, "12 руб. 50 коп."},
                                                                {0.125, "0 руб. 12 коп."},
                                                                {12.996, "13 руб. 0 коп."},
                                                                {-0.5, "-0 руб. 50 коп."},
                                                                {-0.001, "0 руб. 0 коп."},
                                                                {0, "0 руб. 0 коп."},
                                                                {100, "100 руб. 0 коп."},
                                                                {1234567.89, "1234567 руб. 89 коп."}})
        EXPECT_EQ(Function::Format_Rub_Kop(settings, amount, false), text);

    settings.save("Calc", "sShortRub", "₽");
    // The short form takes its rouble sign from the setting, and the kopecks get no leading zero.
    EXPECT_EQ(Function::Format_Rub_Kop(settings, 12.05, true), "12 ₽ 5 к.");
}

TEST_F(Utilities, NamesMonthsAndWeekdays)
{
    // The first flag asks for a capital letter, the second for the genitive used in dates. A month
    // outside 1 to 12 gives an empty text, while a weekday out of range gives "н/д".
    EXPECT_EQ(Base_Func_KV::Get_Month_Name(12, false, true), "декабря");
    EXPECT_EQ(Base_Func_KV::Get_Month_Name(3, true, false), "Март");
    EXPECT_EQ(Base_Func_KV::Get_Month_Name(1, false, true), "января");
    EXPECT_EQ(Base_Func_KV::Get_Month_Name(5, false, false), "май");
    EXPECT_EQ(Base_Func_KV::Get_Month_Name(13, true, false), "");
    EXPECT_EQ(Base_Func_KV::Get_Month_Name(0, false, false), "");
    EXPECT_EQ(Function::Get_Week_Day_Name(0, false), "н/д");
    EXPECT_EQ(Function::Get_Week_Day_Name(7, false), "воскресенье");
    EXPECT_EQ(Function::Get_Week_Day_Name(8, true), "Н/д");
}

TEST_F(Utilities, TheErrorBoxHasFourLines)
{
    ScriptedPrompts prompts;
    // Text, module, block and code, a line for each. The script only asks that the box contain
    // this.
    prompts.expectMessage("Нет баз\nStart_UP\nMain\nКод: 0");
    Base_Func_KV::Show_Err_Msg(prompts, "Нет баз", "Start_UP", "Main", 0);
    EXPECT_EQ(prompts.last().title, "Ковенто");
    EXPECT_EQ(prompts.last().icon, Icon::critical);
}

TEST_F(Utilities, KeysGiveTheirNumbersBack)
{
    using namespace Индексы;
    // A key is a prefix of three letters followed by numbers of four digits, padded with zeros.
    // Get_First_Index reads the number after the prefix, Get_Tail_Index the one at the end.
    const QString key = "blu" + Format_Index(2) + Format_Index(9999);
    EXPECT_EQ(key, "blu00029999");
    EXPECT_EQ(Get_First_Index(key), 2);
    EXPECT_EQ(Get_Tail_Index(key), 9999);
    EXPECT_EQ(Get_First_Index("bbl0002_x.mdb"), 2);
    EXPECT_EQ(Get_Tail_Index("lst7"), 7);
    EXPECT_EQ(Get_Tail_Index("25"), 25);
    EXPECT_EQ(Format_Index(0) + Format_Index(7) + Format_Index(123), "000000070123");
    // An empty key and a bare "0" count as 0, whereas "bl", too short for a prefix and yet not
    // empty, throws below.
    EXPECT_EQ(Get_First_Index("") + Get_First_Index("0") + Get_Tail_Index(""), 0);
    EXPECT_EQ(Get_First_Index("mmn0003"), 3);
    EXPECT_EQ(Get_Tail_Index("smn00030004"), 4);
    EXPECT_TRUE(Is_Bld_Key(u"bld00010002"));
    EXPECT_FALSE(Is_Bld_Key(u"BLD0001") || Is_Bld_Key(u"bl") || Is_Bld_Key(u""));
    EXPECT_THROW(Get_First_Index("bl"), Error);

    // The same file name serves Get_First_Index above, but it does not end in a number.
    EXPECT_THROW(Get_Tail_Index("bbl0002_x.mdb"), Error);
}

TEST_F(Utilities, AKeyNumberBeyondFourDigitsIsReportedInABoxOfItsOwn)
{
    const QString text = "Невозможно обработать данное число: 10000\nДлина больше 4";
    // Caught by hand, because the error itself is then passed to reportFailure.
    try {
        Индексы::Format_Index(10000);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        ScriptedPrompts prompts;
        prompts.expectMessage(text);
        reportFailure(prompts, error, "mDishes", "trShowDishes");
        // The script is content with a part of the text; only this comparison shows that the
        // module and block names passed in stay out of the box.
        EXPECT_EQ(prompts.last().text, text) << "no module, block or code";
        EXPECT_EQ(prompts.last().icon, Icon::critical);
        EXPECT_EQ(prompts.last().title, "Ориманта");
    }
}

TEST_F(Utilities, PieceRulesCountGramsAsPieces)
{
    // A rule holds the product code, the weight of a piece and the unit of that weight, 1 for
    // grams and 2 for kilograms.
    settings.update("Перевод", {{"egg", "101;50;1"}, {"z", "7;50;1"}, {"a", "7;25;1"}, {"loaf", "8;0,4;2"}});

    EXPECT_TRUE(pieces.Is_Piece_Prod(101));
    EXPECT_EQ(pieces.Convert_To_Pieces(150, 101, true), "3 шт.");
    // 75 g at 50 g a piece are 1.5 pieces. Below, 20 g are 2/5 of one, and 0.4 g are too little to
    // show.
    EXPECT_EQ(pieces.Convert_To_Pieces(75, 101, false), "1 1/2");
    EXPECT_EQ(pieces.Convert_To_Pieces(20, 101, false), "2/5");
    EXPECT_EQ(pieces.Convert_To_Pieces(0.4, 101, false), "0");
    EXPECT_EQ(pieces.Convert_To_Pieces(150, 102, true), std::nullopt);
    // Without a rule the grams come back unchanged, while Convert_To_Pieces gives nullopt.
    EXPECT_EQ(pieces.Divide_By_Piece(150, 102), 150);

    // Product 7 has the rules "z" with 50 g and "a" with 25 g. 150 / 25 = 6 shows that the order
    // of writing decides, not that of the names.
    EXPECT_EQ(pieces.Divide_By_Piece(150, 7), 6) << "the later of two rules holds";
    EXPECT_EQ(pieces.Convert_To_Pieces(150, 7, false), "6");
    EXPECT_EQ(pieces.Divide_By_Piece(600, 8), 1.5) << "a piece of 0,4 kg";
    EXPECT_EQ(pieces.Convert_To_Pieces(600, 8, false), "1 1/2");

    // With the section emptied no rule holds. The rules read earlier are still remembered, though:
    // once the section has an entry again, 101 counts as before and the new 102 is unknown.
    settings.update("Перевод", {}, {"egg", "z", "a", "loaf"});
    EXPECT_FALSE(pieces.Has_Piece_Rule(101));
    EXPECT_EQ(pieces.Convert_To_Pieces(150, 101, true), std::nullopt);

    settings.save("Перевод", "new", "102;50;1");
    EXPECT_FALSE(pieces.Has_Piece_Rule(102)) << "the rules are read once in a run";
    EXPECT_TRUE(pieces.Has_Piece_Rule(101));
}

TEST_F(Utilities, FractionsAreReduced)
{
    // A denominator of 0 gives "-1" instead of an error.
    for (const auto& [numerator, denominator, text] :
         {std::tuple{6, 4, "1 1/2"}, {4, 4, "1"}, {0, 5, "0"}, {3, 0, "-1"}, {2, 5, "2/5"}})
        EXPECT_EQ(Base_Func_KV::Fraction_Text(numerator, denominator), text);

    // A piece of weight 0 gets as far as that "-1" in Convert_To_Pieces, whereas Divide_By_Piece
    // refuses such a rule in the next test.
    settings.save("Перевод", "weightless", "9;0;1");
    EXPECT_EQ(pieces.Convert_To_Pieces(150, 9, true), "-1 шт.");
}

TEST_F(Utilities, AMalformedPieceRuleIsNamed)
{
    // In turn: no weight, a weight that is no number, an unknown unit, missing fields and a code
    // that is no number.
    for (const char* rule : {"1;0;1", "1;x;1", "1;50;5", "1", "x;50;1"}) {
        settings.save("Перевод", "rule", rule);
        // Needs a new PieceRules for each rule, because an object keeps what it has read once.
        EXPECT_THAT([&] { PieceRules(settings).Divide_By_Piece(100, 1); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(rule)));
    }
}

TEST_F(Utilities, MenuVariantsCloseTheirGapsAndAreSeededWhenTheFirstIsEmpty)
{
    // Menu1 is missing, so the first three names are seeded and "Прежнее" is overwritten.
    // "Детское" moves up from 7 to close the gap, and number 101 is not listed.
    settings.update("Calc", {{"Menu2", "Прежнее"}, {"Menu7", "Детское"}, {"Menu101", "Лишнее"}});
    EXPECT_THAT(Start_UP::Load_Menu_Variants(settings),
                ElementsAre("Основное меню", "Диетическое меню", "Банкетное меню", "Детское"));

    // Menu1 now exists, saved by the first call, so nothing is seeded and the gap at 2 simply
    // closes.
    settings.remove("Calc", "Menu2");
    EXPECT_THAT(Start_UP::Load_Menu_Variants(settings),
                ElementsAre("Основное меню", "Банкетное меню", "Детское"));
}

TEST_F(Utilities, StoredNamesFindTheirFilesInAnyCase)
{
    writeFile(folder.filePath("Базы/dop_calc/Буфет.MDB"), "");
    // Begins like the base but has another extension, so the listing below must leave it out.
    writeFile(folder.filePath("Базы/dop_calc/Буфет.MDB.sqlite"), "");

    EXPECT_EQ(realPath(folder.path() + "\\базы\\DOP_CALC\\буфет.mdb"),
              folder.filePath("Базы/dop_calc/Буфет.MDB"));
    // Folders that exist take their real spelling; from the first missing part on, the given
    // spelling stays.
    EXPECT_EQ(realPath(folder.path() + "\\базы\\Нет\\X.mdb"), folder.filePath("Базы/Нет/X.mdb"));
    EXPECT_THAT(filesWithExtension(folder.path() + "\\базы\\dop_calc", "mdb"), ElementsAre("Буфет.MDB"));
}

TEST_F(Utilities, TheFolderTestLeavesNothingBehind)
{
    QString path = folder.path();
    EXPECT_TRUE(Base_Func_KV::Is_Folder_Writable(path));
    // The function changes its argument: the path comes back with a slash at its end, which the
    // next lines build on.
    EXPECT_EQ(path, folder.path() + '/');

    path += "missing";
    EXPECT_FALSE(Base_Func_KV::Is_Folder_Writable(path));
    // Neither a trial file nor the missing folder may have been left by the two calls.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
} // namespace orimanta::test
