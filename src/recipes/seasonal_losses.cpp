/*
 * Finds the product of a menu line by its code and, if it is seasonal, derives a new gross weight
 * from the net weight and the month's retention percentage. The cost moves in proportion.
 */
#include "recipes/seasonal_losses.h"

#include "util/regional.h"

namespace orimanta {

void applySeasonalLosses(const Context& context, MenuProdLine& line)
{
    const db::RecordSet product =
        context.productBase().Open_Table(context.config.sTbProd, "[Код] = ?", {line.productCode()});
    const bool isSeasonal = product.onRow() && product.Get_Field("l72").number() == 1;
    if (!isSeasonal)
        return;

    // The month number completes the column name: Потери1 in January, Потери12 in December.
    const db::Value retention = product.Get_Field("Потери" + QString::number(context.clock.today().month()));
    if (retention.isNull()) {
        Base_Func_KV::Show_Err_Msg(context.prompts,
                                   "Для продукта: " + line.FullName + "\nИмеется нулевое значение выхода",
                                   "frmMenu", "Add_Bludo_To_Menu");
        return;
    }

    double gross = line.Netto;
    if (retention.number() == 0)
        Base_Func_KV::Show_Err_Msg(context.prompts, "Для продукта: " + line.FullName +
                                                        " в базе установлена сохранность 100%\n"
                                                        "Корректировка массы брутто завершена ошибкой");
    else
        gross = divide(line.Netto, retention.number() / 100);
    // Uses the old gross weight, so it must precede the assignment below. Net 80 at 80% gives
    // gross 100; a cost of 45 at gross 90 becomes 50.
    line.setCost(withoutOverflow(divide(line.cost(), line.Brutto) * gross));
    line.Brutto = gross;
}

} // namespace orimanta
