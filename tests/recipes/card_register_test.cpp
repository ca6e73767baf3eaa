#include "recipes/card_register.h"

#include "kitchen.h"

#include <future>

namespace orimanta {
namespace {

using mMenu::Register_Calc_Card;
using testing::FieldsAre;
using CardRegister = test::Kitchen;

TEST_F(CardRegister, ANameKeepsItsCardAndCountsItsCostings)
{
    clock.set({2026, 3, 3});
    EXPECT_THAT(Register_Calc_Card(context, "Д'Арк"), FieldsAre("1", "1", 1, "03.03.2026", "0:00:00"));
    EXPECT_THAT(Register_Calc_Card(context, "Щи"), FieldsAre("2", "1", 2, "03.03.2026", "0:00:00"));
    clock.set({2026, 4, 1});
    EXPECT_THAT(Register_Calc_Card(context, "Д'Арк"), FieldsAre("1", "2", 3, "01.04.2026", "03.03.2026"));
    EXPECT_THAT(Register_Calc_Card(context, "Д'Арк"), FieldsAre("1", "3", 4, "01.04.2026", "03.03.2026"));
}

TEST_F(CardRegister, GoesByDatesAndByTheLargestNumber)
{
    costingSql(
        "INSERT INTO [Реестр_Калькуляций] ([Имя_Карты], [Код_Карты], [Дата]) VALUES (?, 7, ?), (?, 40, ?)",
        {"Щи", QDate(2025, 2, 1), "Щи", QDate(2024, 12, 31)});

    EXPECT_THAT(Register_Calc_Card(context, "Щи"), FieldsAre("7", "3", 3, "05.03.2026", "31.12.2024"));
    EXPECT_EQ(Register_Calc_Card(context, "Уха").cardNumber, "41");
}

TEST_F(CardRegister, EmptyingItCuresAnOverflow)
{
    costingSql("INSERT INTO [Реестр_Калькуляций] ([Код]) VALUES (31999)");
    EXPECT_EQ(Register_Calc_Card(context, "Щи").registerCode, 32000);
    EXPECT_THAT(Register_Calc_Card(context, "Щи"), FieldsAre("1", "2", 0, "", ""));

    costingSql("DELETE FROM [Реестр_Калькуляций]");
    EXPECT_EQ(Register_Calc_Card(context, "Щи").registerCode, 1);
}

TEST_F(CardRegister, TwoCopiesNeverShareACardNumber)
{
    const auto registerTen = [](const Context& copy, const QString& name) {
        QStringList numbers;
        for (int i = 0; i < 10; ++i)
            numbers << Register_Calc_Card(copy, name + QString::number(i)).cardNumber;
        return numbers;
    };
    const Canteen second = secondCopyOf(*this);
    auto theirs = std::async(std::launch::async, [&] { return registerTen(second.context, "Уха"); });

    QStringList numbers = registerTen(context, "Щи");
    numbers += theirs.get();

    EXPECT_EQ(numbers.removeDuplicates(), 0);
}

} // namespace
} // namespace orimanta
