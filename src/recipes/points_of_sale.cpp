/*
 * Lists the points of sale and looks up single ones by ID, with the name in l1 and the markup in
 * l2. Every call queries the table again, so a point deleted after a window filled its list is
 * noticed when its entry is used.
 */
#include "recipes/points_of_sale.h"

#include "util/regional.h"

namespace orimanta {

namespace {

db::RecordSet openPoint(const Context& context, int id)
{
    return context.costingBase().Open_Table(context.config.sTbReal, "ID = ?", {id});
}

QString pointField(const Context& context, int id, const QString& field)
{
    const db::RecordSet point = openPoint(context, id);
    // A missing point gives the same empty text as an empty field. Callers that must tell them
    // apart need hasPointOfSale.
    return point.onRow() ? point.Get_Field(field).text() : QString();
}

} // namespace

std::vector<PointOfSale> listPointsOfSale(const Context& context)
{
    std::vector<PointOfSale> points;
    for (const db::RecordSet& row : context.costingBase().Open_Table(context.config.sTbReal))
        points.push_back({row.Get_Field("ID").whole(), row.Get_Field("l1").text()});
    return points;
}

bool hasPointOfSale(const Context& context, int id)
{
    return openPoint(context, id).onRow();
}

std::vector<PointOfSale> mReal::Fill_Real_List(const Context& context)
{
    std::vector<PointOfSale> points = listPointsOfSale(context);
    // The message stops nothing: the caller still gets the empty list.
    if (points.empty())
        context.prompts.message("Нет точек реализации\nПеред работой необходимо их добавить", Icon::critical,
                                "Точки реализации");
    return points;
}

std::optional<int> mReal::Get_Real_ID(const Context& context, std::optional<int> chosenId)
{
    // The first test keeps an empty choice from being dereferenced.
    if (chosenId && hasPointOfSale(context, *chosenId))
        return chosenId;
    context.prompts.message("Ошибка, точка реализации отсутствует в списке");
    return std::nullopt;
}

QString mReal::Get_Real_Name(const Context& context, int id)
{
    return pointField(context, id, "l1");
}

double mReal::Get_Real_Markup(const Context& context, int id)
{
    return parseStoredNumber(pointField(context, id, "l2")).value_or(0);
}

} // namespace orimanta
