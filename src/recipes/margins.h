#pragma once

#include "model/context.h"

namespace orimanta::mMarg {

/// Under what a dish's markup is remembered.
struct MarginKey {
    QString Dish;
    QString Group; ///< the collection's name
    QString Base;  ///< the file name of an additional dish base; "" for the main one
};

/// Percent; 0 unless exactly one is stored.
double Get_Margin(const Context& context, const MarginKey& key);
/// Afterwards the key has exactly one row.
void Save_Margin(const Context& context, double Markup, const MarginKey& key);

} // namespace orimanta::mMarg
