/*
 * Measures what needs a process of its own: the start to a ready window, the import of Access
 * bases beside mdb-export, and peak memory. Child launches a program and gives back the lines it
 * prints, which are the probes' whole answer: the word "ready", a time or a size. Errors are
 * forwarded to our own error stream, so they never mix with those lines.
 */
#include "works.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace orimanta::bench {

namespace {

/// Another program. Times are taken once it is launched: forking this large process is none of its work.
class Child {
public:
    // Returns only when the process runs, so a clock started afterwards leaves the launch out.
    // With an output file named, the output goes there and finish has no lines to give.
    Child(const QString& program, const QStringList& arguments, const QString& outputFile = {})
    {
        // mdbtools print and parse names in the locale's charset: under "C" Cyrillic names are lost.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C.UTF-8");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(outputFile);
        process_.start(program, arguments);
        require(process_.waitForStarted(), program + " did not start");
    }

    // Comes back at the first output, not at the end of the program.
    void waitForOutput() { process_.waitForReadyRead(patience); }

    /// Gives the lines of its output.
    QStringList finish()
    {
        // The result is not used, since it is also false for a process that had ended before the
        // call; the state tells the two apart. After five minutes a process still running counts
        // as failed.
        process_.waitForFinished(patience);
        require(process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
                    process_.exitCode() == 0,
                process_.program() + " failed");
        return QString(process_.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    static constexpr int patience = 300'000;
    QProcess process_;
};

QString probe(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/orimanta-bench-" + name;
}

Milliseconds timeToReady(const QString& name, const QStringList& arguments = {})
{
    Child child(probe(name), arguments);
    // The clock stops at the first output, so the program's shutdown is not counted.
    const Milliseconds time = timed([&] { child.waitForOutput(); });
    require(child.finish() == QStringList{"ready"}, name + " showed no window");
    return time;
}

Milliseconds importCopyOf(const QString& accessFile, const QTemporaryDir& folder)
{
    // Each import gets its own copy in a new folder, so nothing from an earlier round lies beside
    // it.
    const QString copy = folder.filePath("base.mdb");
    require(QFile::copy(accessFile, copy), "cannot copy " + accessFile);
    // The probe times the import itself and prints the milliseconds, so its start is not included.
    return Child(probe("import"), {copy}).finish().at(0).toDouble();
}

Milliseconds exportTablesOf(const QString& accessFile, const QTemporaryDir& folder)
{
    Milliseconds time = 0;
    // With -1, mdb-tables prints one name to a line. Each table needs its own mdb-export; only the
    // running times of those are added up, not the listing, and each export overwrites the last
    // one's file.
    for (const QString& table : Child("mdb-tables", {"-1", accessFile}).finish()) {
        Child child("mdb-export", {accessFile, table}, folder.filePath("table.csv"));
        time += timed([&] { child.finish(); });
    }
    return time;
}

} // namespace

void start(benchmark::State& state, const Stage& stage)
{
    compare(state, {{"small", [&] { return timeToReady("program", {stage.data.small()}); }},
                    {"large", [&] { return timeToReady("program", {stage.data.large()}); }},
                    {"bare window", [] { return timeToReady("bare-window"); }}});
}

void importAccessBases(benchmark::State& state, const Stage& stage)
{
    // Nothing on this platform writes Access files, so they cannot be generated like the other data.
    if (stage.accessFiles.isEmpty())
        return state.SkipWithError("name a folder of Access bases with --access");

    // One measurement is the sum over all the files. The scratch folder is a temporary that lives
    // until convert returns, so it is deleted after each file.
    const auto total = [&](auto convert) {
        Milliseconds time = 0;
        for (const QString& file : stage.accessFiles)
            time += convert(file, stage.data.scratch());
        return time;
    };
    compare(state, {{"import", [&] { return total(importCopyOf); }},
                    {"mdb-export", [&] { return total(exportTablesOf); }}});
}

void peakMemory(benchmark::State& state, const Stage& stage)
{
    const auto mebibytes = [&] {
        const double peak =
            Child(probe("program"), {stage.data.large(), longCollection}).finish().value(1).toDouble();
        require(peak > 0, "the program did not tell its memory");
        return peak / 1024;
    };
    compare(state, {{"large", mebibytes}});
}

} // namespace orimanta::bench
