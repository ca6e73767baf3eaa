/*
 * Prepares one office and one set of data folders, lends both to the works as a Stage, and runs
 * the works through Google Benchmark, with Table as the reporter. The works share that office and
 * those folders, so each must leave them fit for the next. The exit code tells of failures only:
 * an exception, a failed work, or no work run at all.
 */
#include "app/status_label.h"
#include "sheet/libre_office.h"
#include "table.h"
#include "widgets/look.h"
#include "works.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <iostream>

namespace orimanta::bench {

namespace {

// A target reads side, against, times, plus: {"large", "bare commit", 2, 2} allows 12 ms when the
// bare commit takes 5. The memory target has no side to compare with and a factor of 0, which
// leaves the fixed 150 MiB. The numbers of rounds are odd, so a median is a measured value and not
// the mean of two.
const std::vector<Work>& works()
{
    static const std::vector<Work> all{
        {"start",
         "Start to the ready main window",
         start,
         41,
         {{"large", "small", 1.2}, {"large", "bare window", 3}}},
        {"add_dish",
         "Add one dish with composition",
         addDish,
         201,
         {{"large", "small", 1.5},
          {"large, tree left out", "bare commit", 2, 2},
          {"large", "bare commit", 2, 2}}},
        {"add_collection",
         "Add a collection, tree rebuild included",
         addCollection,
         3,
         {{"1,000 dishes", "100 dishes", 12}}},
        {"save_menu", "Save 100 dishes", saveMenu, 101, {{"large", "bare inserts", 2}}},
        {"load_menu", "Load one day's menu", loadMenu, 201, {{"large", "small", 1.5}}},
        {"list_dates", "List one point's saved dates", listDates, 101, {{"large", "bare query", 2}}},
        {"next_product",
         "Show the next product in the card",
         showNextProduct,
         401,
         {{"large", "small", 1.5}}},
        {"save_card",
         "One card into a folder, office warm",
         saveCard,
         61,
         {{"card", "bare open, save, close", 1.5}}},
        {"price_statement",
         "Price statement, 10,000 rows, 5 points",
         priceStatement,
         7,
         {{"statement", "bare block", 5}}},
        {"import", "Import the Access bases", importAccessBases, 21, {{"import", "mdb-export", 2}}},
        {"memory", "Peak memory, composer and card open", peakMemory, 1, {{"large", "", 0, 150}}, "MiB"},
    };
    return all;
}

QStringList accessFilesIn(const QString& folder)
{
    QStringList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.mdb"}, QDir::Files))
        files << file.filePath();
    return files;
}

/// False when a benchmark has failed. A missed target is a result, not a failure.
bool runAll(const Stage& stage, bool once)
{
    bool succeeded = true;
    for (const Work& work : works()) {
        // Called only later, inside RunSpecifiedBenchmarks, when `stage`, `succeeded` and the
        // static list of works are all still alive.
        const auto run = [&](benchmark::State& state) {
            try {
                work.run(state, stage);
            } catch (const std::exception& failure) {
                // Ends this benchmark alone; the others still run.
                state.SkipWithError(failure.what());
                succeeded = false;
            }
        };
        // A fixed number of iterations keeps the library from choosing one itself; each iteration
        // is one round of compare.
        benchmark::RegisterBenchmark(work.name.c_str(), run)->Iterations(once ? 1 : work.rounds);
    }
    Table table(works());
    // The result is the number of benchmarks that matched the filter, so a filter that matches
    // none counts as a failure.
    const bool ranSome = benchmark::RunSpecifiedBenchmarks(&table) > 0;
    benchmark::ClearRegisteredBenchmarks();
    return ranSome && succeeded;
}

} // namespace

} // namespace orimanta::bench

int main(int argc, char** argv)
try {
    using namespace orimanta;

    // Takes the library's own flags out of argv, which the Qt parser would otherwise reject as
    // unknown.
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    const QCommandLineOption tiny("tiny", "Run everything once on next to no data. The times mean nothing.");
    const QCommandLineOption access("access", "Import the Access bases of <folder>.", "folder", SAMPLE_BASES);
    QCommandLineParser options;
    options.addOptions({tiny, access});
    options.process(application);
    setUpLook();

    // Declared before the data and the stage, which use it by reference, and so destroyed after
    // them.
    sheet::LibreOffice office({.whileWaiting = repaintWindows, .headless = true});
    std::clog << "Making the data folders...\n";
    const bench::DataFolders data(options.isSet(tiny) ? bench::tinySize : bench::tenYears, office);
    const bench::Stage stage{data, office, bench::accessFilesIn(options.value(access))};
    return bench::runAll(stage, options.isSet(tiny)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
