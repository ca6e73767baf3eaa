#pragma once

#include "comparison.h"

namespace orimanta::bench {

/// Prints a Markdown table with a line for each target, as the results come in.
class Table final : public benchmark::BenchmarkReporter {
public:
    explicit Table(const std::vector<Work>& works) : works_(works) {}

    bool ReportContext(const Context&) override;
    void ReportRuns(const std::vector<Run>& runs) override;

private:
    const std::vector<Work>& works_;
};

} // namespace orimanta::bench
