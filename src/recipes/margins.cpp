/*
 * Keeps the markup of a dish in the margin table of the costing base. Reading and saving both
 * select through openRows, so they agree on which rows belong to a key.
 */
#include "recipes/margins.h"

#include "db/schema.h"

namespace orimanta::mMarg {

namespace {

db::RecordSet openRows(const db::Database& base, const MarginKey& key)
{
    // The main base may be stored as null or as "", and a plain comparison with "" would miss the
    // nulls.
    if (key.Base.isEmpty())
        return base.Open_Table(db::marginTable, "groupe = ? AND dishe = ? AND ifnull(base, '') = ''",
                               {key.Group, key.Dish});
    return base.Open_Table(db::marginTable, "groupe = ? AND dishe = ? AND base = ?",
                           {key.Group, key.Dish, key.Base});
}

} // namespace

double Get_Margin(const Context& context, const MarginKey& key)
{
    const db::RecordSet rows = openRows(context.costingBase(), key);
    return rows.Get_Rec_Count() == 1 ? rows.Get_Field("margin").number() : 0;
}

void Save_Margin(const Context& context, double Markup, const MarginKey& key)
{
    const db::Database base = context.costingBase();
    base.transaction([&] {
        db::RecordSet rows = openRows(base, key);
        // Of three rows the first two are deleted, which leaves the cursor on the third for the
        // edit below. With no rows the count starts at -1 and the loop is skipped.
        for (int surplus = rows.Get_Rec_Count() - 1; surplus > 0; --surplus) {
            rows.Delete_Rec();
            rows.Move_Next_Rec();
        }
        if (rows.onRow())
            rows.Edit_Rec();
        else
            rows.Add_New_Rec();
        rows.Set_Field_Value("groupe", key.Group);
        rows.Set_Field_Value("dishe", key.Dish);
        // For the main base the column is left alone, since openRows finds null and "" alike.
        if (!key.Base.isEmpty())
            rows.Set_Field_Value("base", key.Base);
        rows.Set_Field_Value("margin", Markup);
        rows.Update_Rec();
    });
}

} // namespace orimanta::mMarg
