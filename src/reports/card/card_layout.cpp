/*
 * Reads from the settings where each item of the costing card goes, and the cost that a card
 * starts from. Each key passes through Reader, which parses its text and turns a failure into a
 * problem that names the key. A bad cell ends without a value, while a bad row, column or number
 * falls back to its default.
 */
#include "reports/card/card_layout.h"

#include "util/regional.h"

namespace orimanta::reports {
namespace {

// In spite of its name, "1" shows the column.
constexpr Option NotShowNettoInCalcCard{SettingSection::Calc, "NotShowNettoInCalcCard", "1"};

int wholeNumber(QStringView text)
{
    return toWhole(text);
}

// Row 0 is allowed, since this is the row above the table: the products then start in row 1. With
// the default 7 they start in row 8.
int rowAboveTable(QStringView text)
{
    const int row = toWhole(text);
    if (row != 0)
        sheet::requireOnSheet(sheet::Cell{row, 1});
    return row;
}

/// Reads keys of the section Calc, which only the settings file can change.
struct Reader {
    const Settings& settings;
    Problems& problems;

    template <typename Parse>
    auto parsed(const char* key, const char* fallback, Parse parse) const
    {
        const QString text = settings.text({SettingSection::Calc, key, fallback});
        // Stays empty when the parser throws, which is how the callers tell a bad setting from a
        // good one.
        std::optional<decltype(parse(text))> value;
        problems.attempt([&] { value = parse(text); }, QString("Настройка ") + key);
        return value;
    }

    CardLayout::Place cell(const char* key, const char* fallback) const
    {
        return parsed(key, fallback, sheet::parseCell);
    }

    int number(const char* key, const char* fallback, int (*parse)(QStringView)) const
    {
        // The argument of value_or is computed even for a good setting, and outside attempt, so
        // each default must be one that its parser accepts.
        return parsed(key, fallback, parse).value_or(parse(QString(fallback)));
    }

    int column(const char* key, const char* fallback) const
    {
        return number(key, fallback, sheet::parseColumn);
    }
};

} // namespace

CardLayout readCardLayout(const Settings& settings, Problems& problems)
{
    const Reader read{settings, problems};
    // With the column off, lNetto is not read at all, and a bad value there raises no problem.
    const bool showsNet = settings.text(NotShowNettoInCalcCard) == "1";
    return {
        .sNameOrg = read.cell("sNameOrg", "D1"),
        .sNamePOP = read.cell("sNamePOP", "D2"),
        .sTitleCard = read.cell("sTitleCard", "A3"),
        .sNumCard = read.cell("sNumCard", "L3"),
        .sNumCalc = read.cell("sNumCalc", "L3"),
        .sNameCard = read.cell("sNameCard", "F4"),
        .sRask = read.cell("sRask", "M4"),
        .sDay = read.cell("sDay", "C5"),
        .sMonth = read.cell("sMonth", "E5"),
        .sYear = read.cell("sYear", "H5"),
        .sDateStamp = read.cell("sDateStamp", "L5"),
        .lFSTr = read.number("lFSTr", "7", rowAboveTable),
        .lNum = read.column("lNum", "1"),
        .lName = read.column("lName", "2"),
        .lNorm = read.column("lNorm", "9"),
        .lPrice = read.column("lPrice", "J"),
        .lSumm = read.column("lSumm", "L"),
        .lNetto = showsNet ? std::optional(read.column("lNetto", "11")) : std::nullopt,
    };
}

int readStartingCost(const Settings& settings, Problems& problems)
{
    return Reader{settings, problems}.number("dSumm", "0", wholeNumber);
}

} // namespace orimanta::reports
