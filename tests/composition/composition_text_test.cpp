/*
 * Checks how the composition of a dish becomes text and how finished texts are scaled and read
 * back. The fixture's dish and settings file feed the summary tests; the later tests pass stored
 * texts straight to the scaling and parsing functions.
 */
#include "composition/composition_text.h"

#include "settings/options.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace orimanta {
namespace {

using Блюдо_ХС::Get_HS_Summary;

constexpr const char* lineForm = "белки - 12,3 г, жиры - 4,0 г, углеводы - 30,1 г, калорийность - 206 ккал.";

class CompositionText : public testing::Test {
protected:
    CompositionText()
    {
        // The parts of the yield add up to 200, and the carbohydrates are MD + Kr = 30.12. At 4, 9
        // and 4 kcal per gram the energy is 49.36 + 36 + 120.48 = 205.84, shown as 206.
        dish.out = "150/50";
        dish.Bel = 12.34;
        dish.Gir = 4;
        dish.MD = 10;
        dish.Kr = 20.12;
    }

    QTemporaryDir folder;
    Settings settings{folder.filePath("settings.json")};
    HsNode dish;
};

TEST_F(CompositionText, TheFullestModeThatIsOnChoosesTheForm)
{
    // In the last case a full mode of "2" makes the composition wanted although the summary stays
    // empty.
    const struct {
        const char *energy, *line, *full;
        bool wanted;
        const char* text;
    } cases[]{
        {"0", "0", "0", false, ""},      {"1", "0", "0", true, "206"},
        {"1", "1", "0", true, lineForm}, {"1", "1", "1", true, "12,3;4,0;30,1;206"},
        {"0", "0", "2", true, ""},
    };
    for (const auto& each : cases) {
        settings.save(option::bShowECOnly, each.energy);
        settings.save(option::bShowHSMenu, each.line);
        settings.save(option::bShowFullHS, each.full);
        EXPECT_EQ(Get_HS_Summary(settings, dish), each.text);
        EXPECT_EQ(isCompositionWanted(settings), each.wanted);
    }
}

TEST_F(CompositionText, APortionIsAShareOfTheYield)
{
    settings.save(option::bShowFullHS, "1");
    // 100 out of a yield of 200 halves the figures: 12.34 / 2 = 6.17 is shown as 6,2.
    EXPECT_EQ(Get_HS_Summary(settings, dish, "100"), "6,2;2,0;15,1;103");

    dish.out = "0";
    EXPECT_THAT([&] { Get_HS_Summary(settings, dish); }, test::FailsWith(ErrorCode::divisionByZero));
    // With the modes off the zero yield is not divided by, so the same dish gives an empty text
    // instead of an error.
    settings.save(option::bShowFullHS, "0");
    EXPECT_EQ(Get_HS_Summary(settings, dish), "");
}

TEST(StoredCompositionText, ScalesInEveryForm)
{
    EXPECT_EQ(scaledCompositionText("206", 1.5), "309");
    EXPECT_EQ(scaledCompositionText("12,3;4,0;30,1;206", 2), "24,6;8,0;60,2;412");
    // The energy is rounded to a whole number: 206 * 0.1 = 20.6 becomes 21.
    EXPECT_EQ(scaledCompositionText(lineForm, 0.1),
              "белки - 1,2 г, жиры - 0,4 г, углеводы - 3,0 г, калорийность - 21 ккал.");
    EXPECT_EQ(scaledCompositionText("", 2), "");
}

TEST(StoredCompositionText, GivesFiguresOnlyInTheFormAskedFor)
{
    EXPECT_EQ(energyFormValue("206"), 206);
    EXPECT_EQ(energyFormValue("12,3;4,0;30,1;206"), std::nullopt);
    EXPECT_THAT(fullFormFigures("12,3;4,0;30,1;206"), testing::ElementsAre("12,3", "4,0", "30,1", "206"));
    EXPECT_THAT(fullFormFigures("1;2;3;4;5"), testing::IsEmpty());
    EXPECT_THAT(fullFormFigures(lineForm), testing::IsEmpty());
}

} // namespace
} // namespace orimanta
