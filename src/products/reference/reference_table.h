#pragma once

#include "db/database.h"

namespace orimanta {

/// A point of sale or a supplier.
struct ReferenceRow {
    int ID = 0;
    QString l1; ///< the name
    QString l2; ///< a point's own markup, a supplier's comment
};

/// The table of the points of sale or of the suppliers. It keeps to its base after a switch, so an
/// ID read from one base never leads into another.
class ReferenceTable {
public:
    ReferenceTable(db::Database base, QString table) : base_(std::move(base)), table_(std::move(table)) {}

    /// In table order.
    std::vector<ReferenceRow> rows() const;
    std::optional<ReferenceRow> find(int id) const;

    /// Gives the new row's ID. Without a name, every field has the table's default.
    int add(const std::optional<QString>& name = {}) const;
    /// Throws when the row has gone.
    void store(int id, const QString& field, const QString& text) const;
    /// The prices and menus that name the row stay. A row that has gone already is no error.
    void remove(int id) const;

private:
    db::RecordSet open(int id) const;

    db::Database base_;
    QString table_;
};

} // namespace orimanta
