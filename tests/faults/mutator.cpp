/*
 * Makes damaged input from a seeded random generator and runs a trial once per seed. Bytes are
 * damaged by garbled(), while misread() works on text and falls back on garbled() for a quarter of
 * the cases. What a seed does depends on the order in which random numbers are drawn, so moving or
 * adding a draw changes the damage behind every known seed. forEachSeed() puts the seed into the
 * failure trace, from where it can be run again alone.
 */
#include "mutator.h"

#include "support/long_run.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <unistd.h>

namespace orimanta::test {
namespace {

const QStringList& awkwardValues()
{
    static const QStringList values =
        QString(
            "| |0|1|-1|2|5|0,5|0.5|-0,5|1e308|-1e308|1e-320|1e999|1e15|32768|-32769|1048576|2147483647|"
            "-2147483648|2147483648|99999999999999999999|NaN|Inf|True|,|/|1/0|1e308/1e308|\\|..|\"|'|[|]|%1|"
            "?|;|;;|\n|<Str>|A0|XFD1048576|ZZZZZZZZ9|#.##|bld|pfx|pro|bld0001|pfx0002|pro9999|Menu|😀")
            .split('|')
        << QString(400, '9') << "0." + QString(400, '0') << QString(5000, u'я') << QString(QChar(0));
    return values;
}

} // namespace

QByteArray Mutator::garbled(QByteArray bytes)
{
    // Stops early once the bytes are gone, since below(0) would divide by zero.
    for (qsizetype changes = 1 + below(3); changes > 0 && !bytes.isEmpty(); --changes) {
        const qsizetype place = below(bytes.size());
        // With place 2 and length 3, "abcdef" becomes "abf" when dropped and "abcdecdef" when
        // repeated. A length that runs past the end is cut off there.
        const qsizetype length = 1 + below(8);
        const qsizetype how = below(7);
        if (how == 0)
            bytes[place] = static_cast<char>(below(256));
        else if (how == 1)
            bytes[place] = static_cast<char>(bytes[place] ^ (1 << below(8)));
        else if (how == 2)
            bytes[place] = static_cast<char>('0' + below(10));
        else if (how == 3)
            bytes.remove(place, length);
        else if (how == 4)
            bytes.insert(place, bytes.mid(place, length));
        else if (how == 5)
            bytes.insert(place, pick(awkwardValues()).toUtf8());
        else
            bytes.truncate(place);
    }
    return bytes;
}

QString Mutator::misread(const QString& text)
{
    if (oneIn(4))
        return QString::fromUtf8(garbled(text.toUtf8()));

    static const QRegularExpression number("[0-9.,]+");
    const QString value = pick(awkwardValues());
    // Of a long list it is the first numbers that count.
    const QRegularExpressionMatch found = number.match(text, below(std::min<qsizetype>(text.size() + 1, 80)));
    // Starting at 0, "1,5 kg" may become "NaN kg"; starting at 1 only ",5" is found and it becomes
    // "1NaN kg". With no number after the start, the value replaces the whole text.
    if (!found.hasMatch() || oneIn(3))
        return value;
    return QString(text).replace(found.capturedStart(), found.capturedLength(), value);
}

void forEachSeed(int shortRun, int longRun, const std::function<void(Mutator&)>& trial)
{
    constexpr unsigned secondsOfAHang = 300;
    // Cancels the last alarm on leaving, or it would end a later test.
    const auto stopWatching = qScopeGuard([] { ::alarm(0); });

    // Unset, zero or not a number all give 0, which means the usual range.
    const int only = qEnvironmentVariableIntValue("ORIMANTA_SEED");
    const int last = only ? only : isLongRun() ? longRun : shortRun;
    for (int seed = only ? only : 1; seed <= last && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("ORIMANTA_SEED=" + std::to_string(seed));
        ::alarm(secondsOfAHang);
        // Each seed sets the alarm anew, so the limit holds for one trial and not for the whole
        // run.
        Mutator mutator(seed);
        EXPECT_NO_THROW(trial(mutator));
    }
}

} // namespace orimanta::test
