/*
 * Covers cell addresses, checks on sheet input, sheet names and the start of the office.
 */
#include "error.h"
#include "sheet/sheet_name.h"
#include "sheet_support/memory_office.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace orimanta::sheet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Address, ReadsWhatPeopleWriteInTheSettings)
{
    EXPECT_EQ(Range(parseCell(u"a5")), Range(Cell{5, 1}));
    EXPECT_EQ(Range(parseCell(u" $AB$12 ")), Range(Cell{12, 28}));
    // Corners may come in any order: Z is column 26 and AA column 27, so the columns are swapped.
    EXPECT_EQ(addressOf(parseRange(u"AA3:Z9")), "Z3:AA9");
    EXPECT_EQ(parseColumn(u"j"), 10);
    EXPECT_EQ(parseColumn(u"12"), 12);
}

TEST(Address, ABadOneIsQuotedInTheError)
{
    // The letter in "В7" is Cyrillic, which looks like a valid address but is not one.
    for (const char* bad : {"", "A", "7", "A0", "В7", "A1B", "ZZZ1", "A9999999", "A1:", "A1:B2:C3"})
        EXPECT_THAT([&] { parseCell(QString(bad)); },
                    ThrowsMessage<Error>(HasSubstr('"' + std::string(bad))));
    for (const char* bad : {"", "0", "-1", "J7", "Ж", "2000"})
        EXPECT_THROW(parseColumn(QString(bad)), Error) << bad;
    EXPECT_THROW(Sheet().setText({0, 1}, "x"), Error);
    EXPECT_THROW(Sheet().merge({Cell{1, 1}, Cell{1, -1}}), Error);
}

TEST(Sheet, TakesNoNumberThatHasOverflowed)
{
    EXPECT_THAT([] { Sheet().setNumber({1, 1}, HUGE_VAL); }, test::FailsWith(ErrorCode::overflow));
}

TEST(SheetName, IsValidAndUnique)
{
    const QString longName(40, u'я');
    // Forbidden characters turn into single spaces and are trimmed at the ends; if nothing is
    // left, a default name is used.
    EXPECT_EQ(freeSheetName("Суп: с/м*", {}), "Суп с м");
    EXPECT_EQ(freeSheetName("[?]", {}), "Лист");
    // Names are compared without regard to case, so both of these are taken.
    EXPECT_EQ(freeSheetName("Суп", {"СУП", "суп (2)"}), "Суп (3)");
    // A name holds at most 31 characters, so it is cut to 27 to make room for the four of " (2)".
    EXPECT_EQ(freeSheetName(longName, {longName.left(31)}), longName.left(27) + " (2)");
}

TEST(CreateExcel, TriesTwiceAndNoMore)
{
    test::MemoryOffice office;
    office.fail(test::MemoryOffice::Step::start, 1);
    EXPECT_TRUE(Команды_для_БД_блюд::Create_Excel(office));
    office.fail(test::MemoryOffice::Step::start, 2);
    EXPECT_THROW(Команды_для_БД_блюд::Create_Excel(office), Error);
}

} // namespace
} // namespace orimanta::sheet
