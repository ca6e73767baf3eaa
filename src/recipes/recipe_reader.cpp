/*
 * Reads a recipe from a dish base and scales it to the yield asked for. The rows are gone through
 * twice: first to find the yield that the stored amounts are meant for, then to build the result,
 * because no amount can be scaled before that yield is known. Each row gets its description first,
 * then its amounts and composition values on one common scale.
 */
#include "recipes/recipe_reader.h"

#include "recipes/composition_list.h"
#include "recipes/recipe_table.h"
#include "util/keys.h"
#include "util/yields.h"

namespace orimanta::Команды_для_БД_блюд {

namespace {

using Base_Func_KV::Sum_Out;

/// The yield of the first header row; empty for a recipe without one.
QString findBaseYield(const RecipeTable& table, db::RecordSet& rows, Prompts& prompts)
{
    // Only the first header row decides. If its yield is empty, the user is told and 100 is used,
    // even if a later header has a yield.
    for (const db::RecordSet& row : rows) {
        const RecipeFields fields = table.fields(row);
        if (!Индексы::Is_Bld_Key(fields.Get_Fld_l15()))
            continue;
        if (const QString yield = fields.Get_Fld_l2(); !yield.isEmpty())
            return yield;
        Base_Func_KV::Show_Err_Msg(prompts,
                                   "Для рецептуры '" + fields.Get_Fld_l21() +
                                       "' в базе не установлен выход! \n"
                                       "Для продолжения работы выход установлен 100 г.",
                                   "Работа с базой блюд", "Base_Bl_Read3");
        return "100";
    }
    return {};
}

QString presentation(const RecipeFields& fields)
{
    // The order is l7 before l6, which makes l8 the third text. The joined string contains l8, so
    // it can equal l8 only when the other six are empty. That covers seven empty texts as well.
    const QStringList texts{fields.Get_Fld_l7(), fields.Get_Fld_l6(),  fields.Get_Fld_l8(),
                            fields.Get_Fld_l9(), fields.Get_Fld_l10(), fields.Get_Fld_l11(),
                            fields.Get_Fld_l12()};
    // The third text alone does not make a presentation.
    if (texts.join(QString()) == texts[2])
        return {};
    // A separator follows the last text too, and empty texts keep their place, so the result has
    // seven separators in any case.
    return texts.join(listSeparator).append(listSeparator);
}

/// Everything but the amounts.
RecipeRow readDescription(const RecipeFields& fields)
{
    RecipeRow row;
    row.Kod = fields.Get_Fld_l15();
    row.ID_Prod = fields.Get_Fld_l13();
    row.ID = fields.Get_Fld_l14();
    row.NameND = fields.Get_Fld_l3();
    row.ShortName = fields.Get_Fld_l20();
    row.FullName = fields.Get_Fld_l21();
    row.ND = fields.Get_Fld_l19();
    row.ID_Price = fields.Get_Fld_l24();
    row.TN_Vid = fields.Get_Fld_l4();
    row.ID_MB = fields.Get_Fld_l5();
    row.Num_In_Base = fields.Get_Fld_l16();
    // A header row without its own l16 takes the dish number from l3. Other rows keep the empty
    // value.
    if (row.Num_In_Base.isEmpty() && Индексы::Is_Bld_Key(row.code()))
        row.Num_In_Base = row.NameND;
    row.Expand = fields.Get_Fld_l25();
    row.HS_Full = fields.Get_Fld_l22();
    row.Oform = presentation(fields);
    return row;
}

QString scaledYield(const QString& yield, const Scale& scale)
{
    if (yield.isEmpty())
        return "0";
    // Equal yields keep the stored text, so one written in parts, such as "250/10", stays as it
    // is. Otherwise Sum_Out turns it into a single number, which is scaled and written back as
    // text.
    return scale.requested == scale.base ? yield : numberText(scale(Sum_Out(yield)));
}

RecipeRow readRow(const RecipeFields& fields, const QString& dishYield, const Scale& productScale)
{
    // This must come before readCompositionList, which puts row.FullName into its error message.
    RecipeRow row = readDescription(fields);
    const bool isHeader = Индексы::Is_Bld_Key(row.code());
    // The dish and its semi-finished products hold percentages, which no yield changes.
    const Scale scale = isHeader || Индексы::Is_Pfx_Key(row.code()) ? Scale{} : productScale;
    // A header shows the yield of the whole dish as requested, not the one stored in its row.
    row.out = isHeader ? dishYield : scaledYield(fields.Get_Fld_l2(), scale);
    row.Brutto = scale(fields.Get_Fld_l17());
    row.Netto = scale(fields.Get_Fld_l18());
    readCompositionList(fields.Get_Fld_l23(), scale, row);
    return row;
}

} // namespace

// The yield goes both ways: a given one is the target of the scaling, and an empty one is replaced
// by the base yield for the caller. When the recipe has no rows, it is left unchanged.
RecipeRows Base_Bl_Read3(const Context& context, const QString& name, const QString& table, QString& yield)
{
    const HourGlass busy(context.status);
    const RecipeTable recipes(context, table);
    db::RecordSet rows = recipes.allRows(name);
    if (rows.Get_Rec_Count() == 0) {
        context.prompts.message("В данном блюде нет продуктов\nКод ошибки 0060-00003", Icon::critical,
                                "База блюд");
        return {};
    }

    const QString baseYield = findBaseYield(recipes, rows, context.prompts);
    // Must precede the scale: with an empty request, both sides then come from the same text and
    // the amounts stay as stored.
    if (yield.isEmpty())
        yield = baseYield;
    const Scale scale{.requested = Sum_Out(yield), .base = Sum_Out(baseYield)};

    RecipeRows HS_Bludo;
    for (const db::RecordSet& row : rows)
        HS_Bludo.Add(readRow(recipes.fields(row), yield, scale));
    return HS_Bludo;
}

} // namespace orimanta::Команды_для_БД_блюд
