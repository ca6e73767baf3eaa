/*
 * Reads and changes the records of one table, addressed by ID. Each call opens a record set of its
 * own and keeps no rows, so it sees the table as it is at that moment. Changing and removing look
 * up the record and act on it within one transaction.
 */
#include "products/reference/reference_table.h"

#include "error.h"

namespace orimanta {

namespace {

ReferenceRow rowOf(const db::RecordSet& row)
{
    return {row.Get_Field("ID").whole(), row.Get_Field("l1").text(), row.Get_Field("l2").text()};
}

} // namespace

std::vector<ReferenceRow> ReferenceTable::rows() const
{
    std::vector<ReferenceRow> rows;
    for (const db::RecordSet& row : base_.Open_Table(table_))
        rows.push_back(rowOf(row));
    return rows;
}

std::optional<ReferenceRow> ReferenceTable::find(int id) const
{
    const db::RecordSet row = open(id);
    // An ID without a record leaves the set on no row, which becomes an empty result instead of an
    // error.
    return row.onRow() ? std::optional(rowOf(row)) : std::nullopt;
}

int ReferenceTable::add(const std::optional<QString>& name) const
{
    db::RecordSet row = base_.Open_Table(table_);
    row.Add_New_Rec();
    // Without a name the field is not set at all, which differs from storing an empty text: the
    // table's default applies.
    if (name)
        row.Set_Field_Value("l1", *name);
    return static_cast<int>(row.Update_Rec());
}

void ReferenceTable::store(int id, const QString& field, const QString& text) const
{
    base_.transaction([&] {
        db::RecordSet row = open(id);
        // The check must precede Edit_Rec(), which needs a current row. The exception also reaches
        // the caller, so a lost change does not pass for a stored one.
        if (!row.onRow())
            throw Error(ErrorCode::noCurrentRow, "Эта запись уже удалена из базы");
        row.Edit_Rec();
        row.Set_Field_Value(field, text);
        row.Update_Rec();
    });
}

void ReferenceTable::remove(int id) const
{
    base_.transaction([&] {
        if (db::RecordSet row = open(id); row.onRow())
            row.Delete_Rec();
    });
}

db::RecordSet ReferenceTable::open(int id) const
{
    return base_.Open_Table(table_, "ID = ?", {id});
}

} // namespace orimanta
