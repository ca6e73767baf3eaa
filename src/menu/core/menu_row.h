#pragma once

#include "db/record_set.h"
#include "model/composed_menu.h"

/// The format of a row of the saved-menus table: one product line, with the values of its dish
/// repeated. Absent fields and values read as neutral ones.
namespace orimanta::menuRow {

struct Key {
    QString date;
    int pointOfSale;
    QString variant;
};

/// Adds a row for each line.
void appendDish(db::RecordSet& table, const Key& key, const MenuLine& dish, const ProductLines& lines);

/// Equal for the rows of one dish of a variant. The register code tells two costings of a recipe apart.
QStringList dishIdentity(const db::RecordSet& row);
MenuLine readDish(const db::RecordSet& row);
MenuProdLine readLine(const db::RecordSet& row);

} // namespace orimanta::menuRow
