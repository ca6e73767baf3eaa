#include "recipes/margins.h"

#include "kitchen.h"

namespace orimanta {
namespace {

using mMarg::Get_Margin;
using mMarg::Save_Margin;
using Margins = test::Kitchen;

TEST_F(Margins, EachBaseRemembersItsOwn)
{
    const mMarg::MarginKey main{"Ёжики д'Артаньяна", "Вторые", ""};
    const mMarg::MarginKey additional{main.Dish, main.Group, "x.mdb"};
    EXPECT_EQ(Get_Margin(context, main), 0);

    Save_Margin(context, 15, main);
    Save_Margin(context, 40, additional);
    Save_Margin(context, 12.5, main);

    EXPECT_EQ(Get_Margin(context, main), 12.5);
    EXPECT_EQ(Get_Margin(context, additional), 40);
    EXPECT_EQ(Get_Margin(context, {main.Dish, "Первые", ""}), 0);
    EXPECT_EQ(context.costingBase().Open_Table("Margin").Get_Rec_Count(), 2);
}

TEST_F(Margins, DuplicatesReadAsNoneUntilASaveKeepsTheLast)
{
    costingSql("INSERT INTO Margin (id, groupe, dishe, base, margin) VALUES "
               "(1, 'Супы', 'Щи', NULL, 5), (2, 'Супы', 'Щи', '', 6), (3, 'Супы', 'Щи', NULL, 7)");
    const mMarg::MarginKey key{"Щи", "Супы", ""};
    EXPECT_EQ(Get_Margin(context, key), 0);

    Save_Margin(context, 10, key);

    EXPECT_EQ(Get_Margin(context, key), 10);
    EXPECT_EQ(context.costingBase().Open_Table("Margin").Get_Field("id").whole(), 3);
}

} // namespace
} // namespace orimanta
