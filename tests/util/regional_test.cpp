/*
 * Pins down how numbers, dates and Windows-1251 text are read and written. Most tests pair a text
 * with its value, and several go both ways, so a change to a writer must keep its reader in step.
 */
#include "util/regional.h"

#include "support/printers.h"

namespace orimanta::test {
namespace {

TEST(Regional, ReadsOnlyWhatIsANumberWithADecimalComma)
{
    for (const auto& [text, value] :
         std::map<QString, double>{{" 12,5 ", 12.5}, {"-3", -3}, {"+,5", 0.5}, {"7,", 7}, {"1E-05", 0.00001}})
        EXPECT_EQ(parseNumber(text), value) << qPrintable(text);
    // "1.5" is refused here, though parseStoredNumber takes it; "1e999" is beyond the range of a
    // double.
    for (const QString text : {"", "-", ",", "1,2,3", "1.5", "1 2", "+-1", "inf", "nan", "1e999", "5г"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << qPrintable(text);

    EXPECT_EQ(parseStoredNumber(u"1.5"), 1.5);
    EXPECT_THAT([] { toNumber(u"abc"); }, FailsWith(ErrorCode::typeMismatch));
}

TEST(Regional, WholeNumbersRoundAHalfToEven)
{
    EXPECT_EQ(toWhole(2.5), 2);
    EXPECT_EQ(toWhole(3.5), 4);
    EXPECT_EQ(toWhole(u"-4,6"), -5);
    // 3e9 exceeds 2147483647, the largest 32-bit int.
    EXPECT_THAT([] { toWhole(3e9); }, FailsWith(ErrorCode::overflow));
}

TEST(Regional, WritesNumbersAsTheyRead)
{
    EXPECT_EQ(numberText(0.1 + 0.2), "0,3");
    EXPECT_EQ(numberText(1234567.5), "1234567,5");
    // The double nearest to 1.005 lies just below it, so plain formatting would give "1,00".
    // Halves go up here, unlike in toWhole: 2.5 becomes "3".
    EXPECT_EQ(fixedText(1.005, 2), "1,01");
    EXPECT_EQ(fixedText(2.5, 0), "3");
    EXPECT_EQ(fixedText(12345, 2), "12345,00");
    EXPECT_EQ(fixedText(-0.001, 2), "0,00");
    // Scaling by 1000 in order to round would overflow to infinity.
    EXPECT_EQ(parseNumber(fixedText(1e307, 3)), 1e307);
}

TEST(Regional, DatesSurviveTheirText)
{
    const QDate day(2026, 3, 5);
    // Midnight is written without a time, and the zero date as a time alone.
    for (const auto& [text, moment] :
         std::map<QString, QDateTime>{{"05.03.2026", midnightOf(day)},
                                      {"05.03.2026 9:07:00", QDateTime(day, QTime(9, 7), Qt::UTC)},
                                      {"0:00:00", zeroDate()}}) {
        EXPECT_EQ(dateText(moment), text);
        EXPECT_EQ(parseDate(text), moment);
    }
    for (const QString text : {"", "31.02.2026", "2026-03-05", "25:00"})
        EXPECT_EQ(parseDate(text), std::nullopt) << qPrintable(text);
}

TEST(Regional, EveryByteOfWindows1251SurvivesAndOtherCharactersBecomeAQuestionMark)
{
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    EXPECT_EQ(toWindows1251(fromWindows1251(all)), all);
    // One mark for each character: the last one is two UTF-16 units but gives a single "?".
    EXPECT_EQ(toWindows1251(u"ЁАяé🍲"), "\xA8\xC0\xFF??");
}

} // namespace
} // namespace orimanta::test
