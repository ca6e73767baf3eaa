/*
 * Turns benchmark runs into rows of a Markdown table. ReportContext prints the head; ReportRuns
 * then finds the work behind each run by its function name and lets judge hold the run's medians
 * against each target. The head has six cells, so judge and the error row must each supply five to
 * follow the caption.
 */
#include "table.h"

#include <QStringList>

#include <algorithm>
#include <iostream>

namespace orimanta::bench {

namespace {

void printLine(const QStringList& cells)
{
    std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
}

QStringList judge(const Work& work, const Target& target, const benchmark::UserCounters& medians)
{
    const QString unit = QString::fromStdString(' ' + work.unit);
    const auto figure = [&](const std::string& side) {
        const double value = medians.at(side);
        return QString::fromStdString(side) + ": " + QString::number(value, 'f', value < 100 ? 2 : 0) + unit;
    };
    const auto verdict = [&](double limit) {
        return medians.at(target.side) <= limit ? "reached" : "**not reached**";
    };
    const QString plus = QString::number(target.plus) + unit;
    if (target.against.empty())
        return {figure(target.side), "", "", "≤ " + plus, verdict(target.plus)};

    // The limit is times × base + plus. With times 2, plus 50 and a base of 40 it is 130, so a
    // median of 120 reaches the target although its ratio reads 3.00.
    const double base = medians.at(target.against);
    return {figure(target.side), figure(target.against),
            QString::number(medians.at(target.side) / base, 'f', 2),
            QString("≤ %1 ×").arg(target.times) + (target.plus > 0 ? " + " + plus : ""),
            verdict(target.times * base + target.plus)};
}

} // namespace

bool Table::ReportContext(const Context&)
{
    printLine({"Work", "Measured", "Against", "Ratio", "Target", "Result"});
    printLine({"---", "---", "---", "---:", "---", "---"});
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate)
            continue;
        // Each run must bear the name of one of works_, because the entry found is used at once.
        const Work& work = *std::ranges::find(works_, run.run_name.function_name, &Work::name);
        const QStringList caption{QString::fromStdString(work.caption)};
        if (run.error_occurred) {
            // A line break in the message would tear the table row; simplified() turns it into a
            // space.
            const QString reason = QString::fromStdString(run.error_message).simplified();
            printLine(caption + QStringList{"", "", "", "", "not measured: " + reason});
            continue;
        }
        for (const Target& target : work.targets)
            printLine(caption + judge(work, target, run.counters));
    }
}

} // namespace orimanta::bench
