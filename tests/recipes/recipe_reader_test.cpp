#include "recipes/recipe_reader.h"

#include "kitchen.h"
#include "recipes/composition_list.h"

namespace orimanta {
namespace {

using test::FailsWith;
using testing::ElementsAre;

class RecipeReader : public test::Kitchen {
protected:
    RecipeRows read(const QString& name)
    {
        return Команды_для_БД_блюд::Base_Bl_Read3(context, name, table, yield);
    }

    static clsProds readList(const QStringList& elements)
    {
        clsProds row;
        readCompositionList(elements.join("<Str>"), {}, row);
        return row;
    }

    QString yield;
};

TEST_F(RecipeReader, ScalesOnlyTheProducts)
{
    const QString list = countingList(10).join("<Str>");
    addRecipe("Суп", {product(1, "12.5", "10", {{"l2", "30/20"}, {"l23", list}}),
                      header("150/50", {{"l17", "25"}, {"l23", list}}),
                      {{"l15", "pfx1"}, {"l2", "40/5"}, {"l18", "45"}, {"l23", list}},
                      product(2, "1", "1")});
    addRecipe("суп", {header("1")});

    yield = "150";
    const RecipeRows rows = read("Суп");

    const auto amounts = [&](int position) {
        const RecipeRow& row = rows.Item(position);
        return std::tuple(row.out, row.Brutto, row.Netto, row.Bel);
    };
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_THAT(amounts(1), testing::FieldsAre("37,5", 9.375, 7.5, 1.5));
    EXPECT_THAT(amounts(2), testing::FieldsAre("150", 25, 0, 2));
    EXPECT_THAT(amounts(3), testing::FieldsAre("40/5", 0, 45, 2));
    EXPECT_EQ(rows.Item(4).out, "0");

    yield.clear();
    EXPECT_EQ(read("Суп").Item(1).out, "30/20");
    EXPECT_EQ(yield, "150/50");
}

TEST_F(RecipeReader, ReadsTheDescriptionOfARow)
{
    addRecipe("Суп", {header("100", {{"l3", "17"},
                                     {"l4", "5"},
                                     {"l5", "9"},
                                     {"l6", "б"},
                                     {"l7", "а"},
                                     {"l8", "в"},
                                     {"l19", "ГОСТ"},
                                     {"l22", "True"},
                                     {"l24", "3"},
                                     {"l25", "True"}}),
                      product(7, "1", "1", {{"l3", "17"}, {"l8", "в"}, {"l25", ""}})});
    writableDishBase().execute("UPDATE [Рецепты пробы] SET l16 = '0', l17 = '0'");

    const RecipeRows rows = read("Суп");

    const RecipeRow& dish = rows.Item(1);
    EXPECT_THAT(std::tuple(dish.Num_In_Base, dish.TN_Vid, dish.ID_MB, dish.ND, dish.ID_Price, dish.HS_Full,
                           dish.Expand),
                testing::FieldsAre("17", 5, 9, "ГОСТ", "3", true, true));
    EXPECT_EQ(dish.Oform, "а<Str>б<Str>в<Str><Str><Str><Str><Str>");
    const RecipeRow& carrot = rows.Item(2);
    EXPECT_THAT(std::tuple(carrot.code(), carrot.parentCode(), carrot.ID, carrot.Num_In_Base, carrot.Oform,
                           carrot.Brutto, carrot.HS_Full, carrot.Expand),
                testing::FieldsAre("pro7", "bld1", "7", "", "", 0, false, false));
}

TEST_F(RecipeReader, TheLengthOfACompositionListChoosesItsLayout)
{
    const auto landmarks = [](int length) {
        const clsProds row = readList(countingList(length));
        return std::vector{row.Kl, row.AO, row.UG_SV, row.Gir_SV, row.Org};
    };
    EXPECT_THAT(landmarks(0), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(landmarks(13), ElementsAre(10, 0, 0, 0, 0));
    EXPECT_THAT(landmarks(15), ElementsAre(10, 11, 15, 0, 0));
    EXPECT_THAT(landmarks(25), ElementsAre(10, 11, 15, 16, 0));
    EXPECT_THAT(landmarks(99), ElementsAre(10, 52, 15, 16, 25));
    for (const int length : {1, 9, 14, 26, 97})
        EXPECT_THAT([&] { landmarks(length); }, FailsWith(ErrorCode::outOfRange)) << length;
    // A part of a separator inside an element splits nothing.
    QStringList partial = countingList(13);
    partial[11] = "<Str<St";
    EXPECT_EQ(readList(partial).Kl, 10);

    QStringList elements = countingList(98);
    elements[40].clear();
    const clsProds row = readList(elements);
    EXPECT_THAT(
        (std::vector{row.BelG, row.BelR, row.En, row.Hol, row.AM, row.валин, row.масляная, row.MGK, row.PH}),
        ElementsAre(3, 42, 39, 45, 51, 53, 72, 93, 98));
}

TEST_F(RecipeReader, TellsOfAMissingRecipeAndOfAMissingYield)
{
    prompts.expectMessage("В данном блюде нет продуктов\nКод ошибки 0060-00003");
    EXPECT_TRUE(read("Суп").empty());
    EXPECT_EQ(prompts.last().title, "База блюд");

    addRecipe("Суп", {header("", {{"l21", "Суп дня"}}), product(1, "30", "20")});
    prompts.expectMessage(
        "Для рецептуры 'Суп дня' в базе не установлен выход! \n"
        "Для продолжения работы выход установлен 100 г.\nРабота с базой блюд\nBase_Bl_Read3");
    yield = "200";
    EXPECT_EQ(read("Суп").Item(2).Brutto, 60);
}

TEST_F(RecipeReader, ARowThatCannotBeReadEndsTheReading)
{
    const struct {
        const char* name;
        std::vector<Row> rows;
        ErrorCode code;
    } cases[]{
        {"no header", {product(1, "1", "1")}, ErrorCode::divisionByZero},
        {"weight", {header("100"), product(1, "много", "1")}, ErrorCode::typeMismatch},
        {"kind", {header("100", {{"l4", "40000"}})}, ErrorCode::overflow},
        {"flag", {header("100", {{"l22", "да"}})}, ErrorCode::typeMismatch},
    };
    for (const auto& each : cases) {
        addRecipe(each.name, each.rows);
        EXPECT_THAT([&] { read(each.name); }, FailsWith(each.code)) << each.name;
    }
}

} // namespace
} // namespace orimanta
