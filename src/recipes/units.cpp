/*
 * Reads the units of measure from the costing base, either as a list to choose from or as the
 * factor of one ID.
 */
#include "recipes/units.h"

namespace orimanta::Един_Измерения {

std::vector<Choice> listUnits(const Context& context)
{
    std::vector<Choice> units;
    for (const db::RecordSet& row : context.costingBase().Open_Table(context.config.sTbEDI))
        units.push_back({row.Get_Field("ID").whole(), row.Get_Field("Pref").text()});
    return units;
}

std::optional<double> findKoef(const Context& context, int Id)
{
    const db::RecordSet units = context.costingBase().Open_Query(
        "SELECT Koef FROM " + db::quoted(context.config.sTbEDI) + " WHERE ID = ?", {Id});
    // An ID stored twice counts as not found, just like a missing one.
    if (units.Get_Rec_Count() != 1)
        return std::nullopt;
    const db::Value factor = units.Get_Field("Koef");
    if (factor.isNull())
        throw Error(ErrorCode::invalidNull,
                    QString("У единицы измерения с кодом %1 не задан коэффициент.").arg(Id));
    return factor.number();
}

double Get_Koef(const Context& context, int Id)
{
    // The fallback covers no value only; the error for a null factor still passes through.
    return findKoef(context, Id).value_or(1);
}

} // namespace orimanta::Един_Измерения
