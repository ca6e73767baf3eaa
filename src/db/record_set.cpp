/*
 * Moves a cursor over the rows that Rows holds and keeps at most one unfinished edit. Edit_Rec or
 * Add_New_Rec opens the edit, Set_Field_Value collects values in changes_, and Update_Rec hands
 * them to Rows. Moves go through goTo, which drops the edit and keeps index_ between -1 and the
 * row count. After a deletion index_ already names the row that followed, and deleted_ says that
 * the cursor is not on it yet.
 */
#include "db/record_set.h"

#include "db/errors.h"
#include "db/rows.h"

#include <algorithm>

namespace orimanta::db {

namespace {

Error noCurrentRow()
{
    return {ErrorCode::noCurrentRow, "Текущая база (результат выполнения запроса) не содержит записей"};
}

/// Compares in the type of the stored value.
bool holds(const Value& stored, const Value& wanted)
{
    // Null is settled before any conversion, so that it is not taken for an empty text or a zero.
    if (stored.isNull() || wanted.isNull())
        return stored == wanted;
    if (std::holds_alternative<QString>(stored.data()))
        return stored.text() == wanted.text();
    if (std::holds_alternative<QDateTime>(stored.data()))
        return stored.date() == wanted.date();
    return stored.number() == wanted.number();
}

} // namespace

RecordSet::RecordSet(std::unique_ptr<Rows> rows) : rows_(std::move(rows)) {}
// These members are defined here because destroying the pointer needs the complete Rows, which the
// header only declares.
RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

QStringList RecordSet::fieldNames() const
{
    return rows_->fields().names();
}

bool RecordSet::flExist(const QString& name) const
{
    return rows_->fields().names().contains(name);
}

bool RecordSet::hasField(const QString& name) const
{
    return rows_->fields().indexOf(name) >= 0;
}

int RecordSet::fieldIndex(const QString& name) const
{
    const int field = rows_->fields().indexOf(name);
    if (field < 0)
        throw noSuchField(name);
    return field;
}

int RecordSet::Get_Rec_Count() const
{
    return static_cast<int>(rows_->all().size());
}

int RecordSet::Get_Rec_Position() const
{
    // Before the first row index_ is -1, so the sum gives 0 without a case of its own.
    return !deleted_ && index_ < Get_Rec_Count() ? index_ + 1 : 0;
}

void RecordSet::requireRow() const
{
    if (!onRow())
        throw noCurrentRow();
}

Value RecordSet::Get_Field(const QString& name) const
{
    const int field = fieldIndex(name);
    // While adding, a field not yet set reads as null, even if the base will give it a default.
    // While editing, it falls through to the stored value.
    if (mode_ == Mode::adding || (mode_ == Mode::editing && changes_[field]))
        return changes_[field].value_or(Value());
    requireRow();
    return rows_->all()[index_][field];
}

/// Drops an unfinished edit, so that it cannot be stored into the row moved to.
void RecordSet::goTo(std::int64_t index)
{
    mode_ = Mode::browsing;
    deleted_ = false;
    // The 64-bit argument lets callers add positions without overflow before the clamp. With 5
    // rows, -3 becomes -1 and 9 becomes 5.
    index_ = static_cast<int>(std::clamp<std::int64_t>(index, -1, Get_Rec_Count()));
}

void RecordSet::Move_First_Rec()
{
    goTo(0);
}

void RecordSet::Move_Last_Rec()
{
    goTo(Get_Rec_Count() - 1);
    requireRow();
}

void RecordSet::Move_Next_Rec()
{
    if (!deleted_ && index_ >= Get_Rec_Count())
        throw noCurrentRow();
    // When row 2 of 5 is deleted, the old row 3 slides to index 1, where index_ already stands, so
    // adding 1 would skip it.
    goTo(deleted_ ? index_ : index_ + 1);
}

void RecordSet::Move_Prev_Rec()
{
    if (!deleted_ && (index_ < 0 || Get_Rec_Count() == 0))
        throw noCurrentRow();
    goTo(index_ - 1);
}

void RecordSet::Move_To(int position, Origin origin)
{
    if (origin == Origin::currentRow) {
        requireRow();
        // Counts the current row as 1: from index 3, position 1 stays and position 3 goes to index
        // 5. The target may lie outside the rows without an error.
        goTo(std::int64_t{index_} + position - 1);
    } else if (position > 0) {
        goTo(position - 1);
        requireRow();
    }
}

bool RecordSet::Find_First_Rec(const QString& field, const Value& value)
{
    goTo(Get_Rec_Count()); // first, so that a search that throws leaves no current row either
    const int column = fieldIndex(field);
    const std::vector<Values>& rows = rows_->all();
    // When nothing matches, the difference is the row count, which puts the cursor after the last
    // row.
    goTo(std::ranges::find_if(rows, [&](const Values& row) { return holds(row[column], value); }) -
         rows.begin());
    return onRow();
}

void RecordSet::requireWritable() const
{
    if (!rows_->writable())
        throw Error(ErrorCode::baseReadOnly, "Результат запроса доступен только для чтения");
}

void RecordSet::startEdit(Mode mode)
{
    requireWritable();
    // One empty slot for each field, so that a field's index serves for changes_ too.
    changes_.assign(rows_->fields().count(), std::nullopt);
    mode_ = mode;
}

void RecordSet::requireEdit() const
{
    if (mode_ == Mode::browsing)
        throw Error(ErrorCode::databaseFailure, "Изменение или добавление записи не начато");
}

void RecordSet::Edit_Rec()
{
    requireRow();
    startEdit(Mode::editing);
}

void RecordSet::Add_New_Rec()
{
    startEdit(Mode::adding);
}

void RecordSet::Set_Field_Value(const QString& name, const Value& value)
{
    try {
        // Inside the try block, so that the error for an edit not begun also names the field and
        // the value.
        requireEdit();
        const int field = fieldIndex(name);
        changes_[field] = rows_->fields()[field].converted(value);
    } catch (const Error& cause) {
        throw Error(cause.code(), "Ошибка записи значения в ячейку: " + name + "\nзначение: " + value.text() +
                                      "\n" + cause.description());
    }
}

std::int64_t RecordSet::Update_Rec()
{
    requireEdit();
    // A cursor after the last of 3 rows has index 3, which would become the new fourth row once it
    // is appended. areRead is asked first, so that appending does not read the rows just to count
    // them.
    const bool staysPastEnd = mode_ == Mode::adding && rows_->areRead() && index_ == Get_Rec_Count();
    const std::int64_t number =
        mode_ == Mode::adding ? rows_->insert(changes_) : rows_->update(index_, changes_);
    if (staysPastEnd)
        index_ = Get_Rec_Count();
    // Reached only on success: after a failed write the edit stays open with its values.
    mode_ = Mode::browsing;
    return number;
}

void RecordSet::Delete_Rec()
{
    requireWritable();
    requireRow();
    // Goes first, so that a failed deletion leaves the cursor and an open edit as they were.
    rows_->remove(index_);
    mode_ = Mode::browsing;
    deleted_ = true;
}

QStringList textsOf(RecordSet rows, const QString& field)
{
    QStringList texts;
    for (const RecordSet& row : rows)
        texts << row.Get_Field(field).text();
    return texts;
}

} // namespace orimanta::db
