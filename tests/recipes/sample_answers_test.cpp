/*
 * Adds dishes from sample bases to a menu and compares what the program makes of them with the
 * answers held in answers.json. The settings in that file are stored first and the canteen is
 * restarted; then each case sets its month, markup and VAT, adds one dish to a fresh menu and
 * checks yield, composition, product lines, raw cost and price. One canteen serves the whole run,
 * so a case has to overwrite the month and options that the case before it left behind.
 */
#include "canteen/canteen.h"
#include "recipes/add_dish.h"
#include "recipes/dish_lists.h"
#include "recipes/dish_price.h"
#include "settings/options.h"
#include "support/files.h"
#include "util/regional.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace orimanta {
namespace {

auto CloseTo(const QJsonValue& expected)
{
    // The tolerance is relative: an expected 250 allows a difference of 2.5e-7, while an expected
    // 0, which is also what a missing key reads as, has to be met exactly.
    return testing::DoubleNear(expected.toDouble(), std::abs(expected.toDouble()) * 1e-9);
}

void storeSettings(Settings& settings, const QJsonObject& sections)
{
    for (const QString& section : sections.keys()) {
        const QJsonObject values = sections[section].toObject();
        // The values must be JSON strings; toString() gives an empty text for a JSON number.
        for (const QString& key : values.keys())
            settings.save(section, key, values[key].toString());
    }
}

void expectLines(const ProductLines& lines, const QJsonArray& expected)
{
    // A wrong count leaves this helper before the loop indexes past the expected array, but
    // expectAnswer() still goes on to the raw cost and the price.
    ASSERT_EQ(lines.Count(), expected.size());
    for (int i = 0; i < lines.Count(); ++i) {
        // Item() counts from 1, the JSON array from 0.
        const MenuProdLine& line = lines.Item(i + 1);
        EXPECT_EQ(line.productCode(), expected[i]["code"].toInt());
        EXPECT_THAT(line.Brutto, CloseTo(expected[i]["gross"]));
        EXPECT_THAT(line.Netto, CloseTo(expected[i]["net"]));
        EXPECT_THAT(line.cost(), CloseTo(expected[i]["cost"]));
    }
}

void expectAnswer(test::Canteen& canteen, const QJsonValue& sample)
{
    const QJsonValue given = sample["given"], expected = sample["expect"];
    canteen.clock.set({2026, given["month"].toInt(), 1});
    canteen.settings.save(option::GlobalNac, numberText(given["global_markup"].toDouble()));
    // The VAT switch follows from the rate: 0 turns it off and another rate turns it on.
    canteen.settings.save(option::bNDS, given["vat"].toDouble() == 0 ? "0" : "1");
    canteen.settings.save(option::dNDS, numberText(given["vat"].toDouble()));
    const DishOrder order{.Dish = sample["dish"].toString(),
                          .RecipeTable =
                              findCollection(canteen.context, sample["collection"].toString()).value().table,
                          .PortionYield = given["portion"].toString(),
                          .IdReal = given["point"].toInt(),
                          .Margin = given["markup"].toDouble()};
    ComposedMenu menu({"Основное меню"});

    // The dish has to be in the menu before dishAt(1) and productLines(1) are read, hence ASSERT.
    ASSERT_EQ(mMenu::Add_Bludo_To_Menu(canteen.context, menu, order), 1);

    const MenuLine& dish = menu.dishAt(1);
    EXPECT_EQ(dish.out, expected["out"].toString());
    EXPECT_EQ(dish.compositionText(), expected["composition"].toString());
    expectLines(menu.productLines(1), expected["lines"].toArray());
    EXPECT_THAT(rawCost(menu.productLines(1), canteen.pieces), CloseTo(expected["raw"]));
    // The markup is taken back from the menu line, so a markup lost while adding the dish shows up
    // as a wrong price.
    EXPECT_THAT(Function::Calc_Price_Bludo(canteen.context, menu, 1, dish.markup()),
                CloseTo(expected["price"]));
}

TEST(SampleAnswers, DishesOfImportedAccessBasesCostWhatASeparateCalculatorSays)
{
    test::Canteen canteen;
    if (!canteen.useJetSamples())
        GTEST_SKIP() << "the sample bases are absent";
    const QJsonDocument answers = QJsonDocument::fromJson(test::readFile(canteen.root() + "/answers.json"));
    storeSettings(canteen.settings, answers["settings"].toObject());
    canteen.restart();

    const QJsonArray cases = answers["cases"].toArray();
    // An unreadable answers file gives an empty array, with which the loop would check nothing and
    // the test would pass.
    ASSERT_FALSE(cases.isEmpty());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i + 1));
        expectAnswer(canteen, cases[i]);
    }
}

} // namespace
} // namespace orimanta
