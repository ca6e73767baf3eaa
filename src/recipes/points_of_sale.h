#pragma once

#include "model/context.h"

#include <optional>
#include <vector>

namespace orimanta {

/// An entry of a list of points of sale. The list keeps the ID, since positions shift when a point is
/// deleted.
struct PointOfSale {
    int ID = 0;
    QString name;

    bool operator==(const PointOfSale&) const = default;
};

/// All points, in table order.
std::vector<PointOfSale> listPointsOfSale(const Context& context);
bool hasPointOfSale(const Context& context, int id);

namespace mReal {

/// The entries of a window's list; tells the user when there are none.
std::vector<PointOfSale> Fill_Real_List(const Context& context);

/// The ID of the chosen entry, when its point still exists. Otherwise, and when no entry is chosen, the
/// user is told and there is no value: the command must stop.
std::optional<int> Get_Real_ID(const Context& context, std::optional<int> chosenId);

/// "" when there is no such point.
QString Get_Real_Name(const Context& context, int id);
/// Percent; 0 when there is no such point or its markup is no number.
double Get_Real_Markup(const Context& context, int id);

} // namespace mReal

} // namespace orimanta
