#pragma once

#include "db/value.h"

#include <QStringList>

#include <memory>

namespace orimanta::db {

class Rows;

/// A new value for each field that was set, in the order of the fields.
using Changes = std::vector<std::optional<Value>>;

/// The rows of a query with a cursor, which starts on the first row. Whoever opened it owns it, so
/// no other routine can replace it or move its cursor.
///
/// The rows are read, all at once, when the first of them is needed: testing a field or appending a
/// row reads nothing, and no lock outlives a call. Field names ignore case, Cyrillic included.
/// Every failure throws.
///
///     for (const RecordSet& row : base.Open_Query("SELECT l1 FROM ..."))
///         names << row.Get_Field("l1").text();
class RecordSet {
public:
    explicit RecordSet(std::unique_ptr<Rows> rows);
    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;
    ~RecordSet();

    QStringList fieldNames() const;
    /// A field of exactly this name, letter case included.
    bool flExist(const QString& name) const;
    /// A field that Get_Field would find.
    bool hasField(const QString& name) const;

    int Get_Rec_Count() const;
    /// From 1; 0 while the cursor stands outside the rows.
    int Get_Rec_Position() const;
    bool onRow() const { return Get_Rec_Position() > 0; }
    Value Get_Field(const QString& name) const;

    void Move_First_Rec();
    void Move_Last_Rec();
    void Move_Next_Rec();
    void Move_Prev_Rec();
    enum class Origin { currentRow = 0, firstRow = 1 };
    void Move_To(int position, Origin origin = Origin::firstRow);
    /// To the first row whose field holds the value. Without one there is no current row, so a
    /// write that follows cannot land on another row.
    bool Find_First_Rec(const QString& field, const Value& value);

    // Only a record set from Database::Open_Table can be written.
    void Edit_Rec();
    void Add_New_Rec();
    /// Converts the value to the field's type or refuses it.
    void Set_Field_Value(const QString& name, const Value& value);
    /// Stores the fields that were set and gives the row's number in the table, which is the value
    /// of its counter when it has one. A row that has gone from the base meanwhile is an error.
    std::int64_t Update_Rec();
    /// Afterwards there is no current row; Move_Next_Rec goes to the row that followed.
    void Delete_Rec();

    struct End {};
    struct Cursor {
        RecordSet* rows;
        RecordSet& operator*() const { return *rows; }
        void operator++() const { rows->Move_Next_Rec(); }
        bool operator==(End) const { return !rows->onRow(); }
    };
    Cursor begin()
    {
        Move_First_Rec();
        return {this};
    }
    static End end() { return {}; }

private:
    enum class Mode { browsing, editing, adding };

    int fieldIndex(const QString& name) const;
    void requireRow() const;
    void requireWritable() const;
    void requireEdit() const;
    void startEdit(Mode mode);
    void goTo(std::int64_t index);

    std::unique_ptr<Rows> rows_;
    int index_ = 0;        ///< -1 before the first row, the row count after the last
    bool deleted_ = false; ///< the cursor stands in the gap before index_
    Mode mode_ = Mode::browsing;
    Changes changes_;
};

/// The text of that field in each row.
QStringList textsOf(RecordSet rows, const QString& field);

} // namespace orimanta::db
