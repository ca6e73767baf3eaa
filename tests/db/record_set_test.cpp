/*
 * Checks record cursors, field conversion, name lookup, transactions and locking against a real
 * SQLite file. Each test starts with a base of three products and a cursor opened on them. The
 * tests move, edit or append through the cursor, then compare the outcome with plain SQL or a
 * newly opened cursor, so that a value merely remembered by the cursor does not pass for a stored
 * one. The last tests open further connections to the same file to see who is kept out and which
 * error code says so.
 */
#include "data_folder.h"
#include "util/regional.h"

#include <limits>

namespace orimanta::db {
namespace {

using test::column;
using test::FailsWith;
using testing::ElementsAre;
using testing::HasSubstr;

class Records : public test::DataFolder {
protected:
    // Goes round the cursor and asks the table itself. The order is that of insertion, because
    // [Код] is the rowid and counts upwards.
    QStringList names() const { return column(base, "SELECT [Имя] FROM [Продукты] ORDER BY rowid"); }
    void add(const QString& name) const { base.execute("INSERT INTO [Продукты] ([Имя]) VALUES (?)", {name}); }

    // Must stay declared before the cursor, which is opened from it during construction. The rows
    // get the codes 1, 2 and 3 and EdI 7. UNIQUE gives the transaction tests an easy way to fail:
    // adding the same name twice.
    Database base = createBase(
        "base.mdb",
        {"CREATE TABLE [Продукты] ([Код] INTEGER PRIMARY KEY AUTOINCREMENT, [Имя] TEXT(10) UNIQUE, "
         "EdI INTEGER DEFAULT 7, Price REAL, [Дата] DATE, Used BOOLEAN)",
         "INSERT INTO [Продукты] ([Имя]) VALUES ('Соль'), ('Мука'), ('Лук')"});
    RecordSet rows = base.Open_Table("Продукты");
};

TEST_F(Records, CursorWalksTheRowsAndStopsOutsideThem)
{
    // A fresh cursor is on row 1. A move of 3 from there is expected to end on row 3, not 4.
    rows.Move_To(3, RecordSet::Origin::currentRow);
    EXPECT_EQ(rows.Get_Field("Имя"), Value("Лук"));
    rows.Move_To(0);
    EXPECT_EQ(rows.Get_Rec_Position(), 3);
    // One step past the last row is allowed and gives position 0. A second step fails, while a
    // step back returns to row 3.
    rows.Move_Next_Rec();
    EXPECT_EQ(rows.Get_Rec_Position(), 0);
    EXPECT_THAT([&] { rows.Move_Next_Rec(); }, FailsWith(ErrorCode::noCurrentRow));
    rows.Move_Prev_Rec();
    EXPECT_EQ(rows.Get_Rec_Position(), 3);
    EXPECT_THAT([&] { rows.Move_To(4); }, FailsWith(ErrorCode::noCurrentRow));

    // Texts are compared with their case, so "соль" does not match "Соль" and the set is empty.
    // Going to its first row is no error; reading a field is.
    RecordSet none = base.Open_Table("Продукты", "[Имя] = ?", {"соль"});
    none.Move_First_Rec();
    EXPECT_EQ(none.Get_Rec_Count(), 0);
    EXPECT_THAT([&] { none.Get_Field("Имя"); }, FailsWith(ErrorCode::noCurrentRow));
}

TEST_F(Records, WritesNeverLandOnAnotherRow)
{
    // A failed search must leave no current row. If the cursor stayed where it was, the edit or
    // deletion that follows would hit a product nobody asked for.
    EXPECT_FALSE(rows.Find_First_Rec("Код", 99));
    EXPECT_THAT([&] { rows.Edit_Rec(); }, FailsWith(ErrorCode::noCurrentRow));
    EXPECT_THAT([&] { rows.Delete_Rec(); }, FailsWith(ErrorCode::noCurrentRow));

    ASSERT_TRUE(rows.Find_First_Rec("Код", "2"));
    // The deleted row is no longer current, but its place is remembered: the next step leads to
    // "Лук", with nothing skipped.
    rows.Delete_Rec();
    EXPECT_THAT([&] { rows.Delete_Rec(); }, FailsWith(ErrorCode::noCurrentRow));
    rows.Move_Next_Rec();
    EXPECT_EQ(rows.Get_Field("Имя"), Value("Лук"));

    // Moving away gives up the pending edit. The list of names shows that neither the row left nor
    // the row reached became "Чеснок".
    rows.Edit_Rec();
    rows.Set_Field_Value("Имя", "Чеснок");
    rows.Move_First_Rec();
    EXPECT_THROW(rows.Update_Rec(), Error);
    EXPECT_THAT(names(), ElementsAre("Соль", "Лук"));
}

TEST_F(Records, AnEditStoresOnlyItsFieldsAndFailsOnAVanishedRow)
{
    rows.Edit_Rec();
    // Changes Price behind an edit that has already begun. Writing back the whole row would lose
    // this. Storing EdI alone gives 0.125 × 2 = 0.25 for the first row and 0.125 × 7 = 0.875 for
    // the others.
    base.execute("UPDATE [Продукты] SET Price = 0.125");
    rows.Set_Field_Value("EdI", 2);
    EXPECT_EQ(rows.Update_Rec(), 1);
    EXPECT_EQ(rows.Get_Field("EdI"), Value(2));
    EXPECT_THAT(column(base, "SELECT Price * EdI FROM [Продукты] ORDER BY rowid"),
                ElementsAre("0,25", "0,875", "0,875"));

    EXPECT_EQ(base.execute("DELETE FROM [Продукты] WHERE [Код] < ?", {3}), 2);
    // The cursor's row, code 1, has just been deleted by SQL. Beginning the edit still works; the
    // loss comes out when the update finds no row to change.
    rows.Edit_Rec();
    rows.Set_Field_Value("EdI", 3);
    EXPECT_THAT([&] { rows.Update_Rec(); }, FailsWith(ErrorCode::noCurrentRow));
}

TEST_F(Records, ANewRowGetsItsCounterAndDefaults)
{
    // Counting before the appends matters: the cursor has already reported 3 rows and must still
    // reach the fifth with Move_Last_Rec.
    ASSERT_EQ(rows.Get_Rec_Count(), 3);
    rows.Add_New_Rec();
    rows.Set_Field_Value("EdI", 1);
    // The result is the new row's counter. The name was left unset and stays null, which UNIQUE
    // accepts.
    EXPECT_EQ(rows.Update_Rec(), 4);
    rows.Add_New_Rec();
    rows.Set_Field_Value("Имя", "Д'ор\"блю");
    EXPECT_EQ(rows.Update_Rec(), 5);

    // Appending does not move the cursor, so callers have to go to the new row themselves.
    EXPECT_EQ(rows.Get_Rec_Position(), 1);
    rows.Move_Last_Rec();
    EXPECT_EQ(rows.Get_Field("Код"), Value(5));
    EXPECT_EQ(rows.Get_Field("EdI"), Value(7));
    EXPECT_EQ(rows.Get_Field("Имя"), Value("Д'ор\"блю"));
}

TEST_F(Records, AValueIsStoredInItsFieldsType)
{
    // Where clocks jump from 2:00 to 3:00 on this Sunday, 2:30 does not exist as local time. A
    // detour through local time would therefore alter the moment.
    const QDateTime moment(QDate(2026, 3, 29), QTime(2, 30, 5), Qt::UTC);
    // Numbers in text use a decimal comma both ways: "37,5" is read as 37.5, and 1.5 is written as
    // "1,5". An empty text remains a text and is distinct from null, "007" keeps its zeros, and
    // 0.1 + 0.2 must come back to the last bit.
    const struct {
        const char* field;
        Value written, read;
    } cases[] = {
        {"EdI", 2.5, 2},
        {"EdI", "12", 12},
        {"EdI", {}, {}},
        {"Price", "37,5", 37.5},
        {"Price", 3, 3.0},
        {"Price", 0.1 + 0.2, 0.1 + 0.2},
        {"Имя", 1.5, "1,5"},
        {"Имя", "", ""},
        {"Имя", "007", "007"},
        {"Used", "True", true},
        {"Дата", moment, moment},
        {"Дата", "05.03.2026", QDate(2026, 3, 5)},
        {"Дата", zeroDate(), zeroDate()},
        {"Дата", dateText(zeroDate()), zeroDate()},
    };
    // Each case overwrites the first row and is read through a newly opened cursor, so the
    // comparison is with the stored value.
    for (const auto& [field, written, read] : cases) {
        rows.Edit_Rec();
        rows.Set_Field_Value(field, written);
        rows.Update_Rec();
        EXPECT_EQ(base.Open_Table("Продукты").Get_Field(field), read) << field;
    }
}

TEST_F(Records, AValueThatDoesNotFitIsRefusedByName)
{
    // The refusal has to come from Set_Field_Value, before anything is stored. 3e9 is beyond
    // 2147483647, the largest 32-bit integer, and "одиннадцать" has 11 letters where TEXT(10)
    // allows 10. An empty text is no number, although a null would be accepted.
    const std::pair<const char*, Value> cases[] = {
        {"Price", "много"},
        {"Price", std::numeric_limits<double>::infinity()},
        {"EdI", ""},
        {"EdI", 3e9},
        {"Имя", "одиннадцать"},
        {"Дата", "31.02.2026"},
        {"Нет", 1},
    };
    rows.Edit_Rec();
    for (const auto& refused : cases) {
        const QString text = QString("Ошибка записи значения в ячейку: %1\nзначение: %2")
                                 .arg(refused.first, refused.second.text());
        EXPECT_THAT([&] { rows.Set_Field_Value(refused.first, refused.second); },
                    testing::ThrowsMessage<Error>(HasSubstr(text.toStdString())));
    }
}

TEST_F(Records, NamesIgnoreCyrillicCaseAndTextsDoNot)
{
    // This product's name is spelt like the column, so the next query has to tell "имя" the column
    // from 'имя' the text. SQLite by itself ignores case only for ASCII letters.
    add("имя");
    EXPECT_THAT(column(base, "SELECT [код] FROM \"ПРОДУКТЫ\" WHERE \"имя\" = 'имя'"), ElementsAre("4"));
    EXPECT_EQ(base.Open_Table("продукты", "[ИМЯ] = ?", {"Лук"}).Get_Field("кОД"), Value(3));
    // The two checks differ on purpose: hasField ignores case, flExist does not. The same goes for
    // hasTable and Table_Exists.
    EXPECT_TRUE(rows.hasField("имя"));
    EXPECT_FALSE(rows.flExist("имя"));
    EXPECT_TRUE(base.hasTable("продукты"));
    EXPECT_FALSE(base.Table_Exists("продукты"));

    // SQLite by default may take an unknown name in double quotes for a text and return it for
    // each row. Here it must be an error.
    EXPECT_THAT([&] { base.Open_Query("SELECT \"Цена\" FROM [Продукты]"); },
                FailsWith(ErrorCode::noSuchField));
    // The quote inside the name must not end it, or the rest would turn into an SQL comment and
    // the real table would open.
    EXPECT_THAT([&] { base.Open_Table("Продукты\" --"); }, FailsWith(ErrorCode::noSuchTable));
}

TEST_F(Records, TestingAFieldAndAppendingReadNoRows)
{
    // The condition overflows as soon as one row is looked at.
    RecordSet unread = base.Open_Table("Продукты", "abs([Код] - [Код] - 9223372036854775807 - 1) > 0");
    // For each row the inner sum is -9223372036854775808, whose absolute value does not fit into
    // 64 bits. Neither the field check nor the append may therefore run the selection.
    EXPECT_TRUE(unread.flExist("Price"));
    unread.Add_New_Rec();
    EXPECT_EQ(unread.Update_Rec(), 4);
    // Counting does need the rows, and its failure proves that the condition really would have
    // gone off above.
    EXPECT_THROW(unread.Get_Rec_Count(), Error);
}

TEST_F(Records, ATransactionIsWholeAndAnInnerOneFailsAlone)
{
    // The second add breaks UNIQUE, so the inner transaction must take back the first one too. The
    // outer one catches the error and still commits "Сахар".
    const auto addTwice = [&](const QString& name) { base.transaction([&] { add(name), add(name); }); };
    base.transaction([&] {
        add("Сахар");
        EXPECT_THROW(addTwice("Перец"), Error);
    });
    // The inner transaction ends well, yet "Рис" is gone afterwards: it is final only when the
    // outermost one commits.
    const auto exit = [&] {
        base.transaction([&] { add("Рис"); });
        throw ProgramExit{};
    };
    EXPECT_THROW(base.transaction(exit), ProgramExit);
    EXPECT_THAT(names(), ElementsAre("Соль", "Мука", "Лук", "Сахар"));
}

TEST_F(Records, WorkThatGoesOnAfterAFullDiskStoresNothing)
{
    base.execute("CREATE TABLE big (data TEXT)");
    base.execute("PRAGMA max_page_count = 10");
    const auto work = [&] {
        add("Сахар");
        // SQLite may roll back the whole transaction by itself when the disk is full. The work
        // swallows the error and goes on, so "Перец" could be stored alone, outside any
        // transaction. Hence transaction() has to throw although the work returned normally.
        EXPECT_THAT([&] { base.execute("INSERT INTO big VALUES (?)", {QString(100'000, 'x')}); },
                    FailsWith(ErrorCode::diskFull));
        add("Перец");
    };
    EXPECT_THROW(base.transaction(work), Error);
    EXPECT_THAT(names(), ElementsAre("Соль", "Мука", "Лук"));
}

TEST_F(Records, ReadingKeepsWritersOutUntilItEndsEvenByAFailure)
{
    const Database other(base.file(), Access::readWrite);
    // Without waiting, a locked base is reported at once.
    other.execute("PRAGMA busy_timeout = 0");
    const auto empty = [&] { other.execute("DELETE FROM [Продукты]"); };
    const auto work = [&] {
        EXPECT_EQ(names().size(), 3);
        EXPECT_THAT(empty, FailsWith(ErrorCode::baseLocked));
        // Leaves the reading by an exception. The deletion after it succeeds only if the lock was
        // released on that way out too.
        base.Open_Query("SELECT 1 FROM missing");
    };
    EXPECT_THAT([&] { base.reading(work); }, FailsWith(ErrorCode::noSuchTable));
    empty();
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(Records, AReaderBlocksNobodyAndABusyOrReadOnlyBaseSaysSo)
{
    // Makes the cursor read and stand on a row. Were a lock left behind by that, the other
    // connection could not commit its deletion.
    ASSERT_TRUE(rows.onRow());
    const Database other(base.file(), Access::readWrite);
    other.transaction([&] {
        other.execute("DELETE FROM [Продукты]");
        EXPECT_THAT([&] { add("Рис"); }, FailsWith(ErrorCode::baseLocked));
    });
    EXPECT_TRUE(names().isEmpty());
    EXPECT_THAT([&] { Database(base.file(), Access::readOnly).execute("DELETE FROM [Продукты]"); },
                FailsWith(ErrorCode::baseReadOnly));
}

} // namespace
} // namespace orimanta::db
