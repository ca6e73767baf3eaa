#pragma once

#include "data_folders.h"
#include "timing.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace orimanta::sheet {
class LibreOffice;
}

namespace orimanta::bench {

/// What all the benchmarks work with.
struct Stage {
    const DataFolders& data;
    sheet::LibreOffice& office;
    QStringList accessFiles;
};

/// One of the things that a benchmark compares. Each call gives one measurement.
struct Side {
    std::string name;
    std::function<double()> measure;
};

/// Measures every side once in each round, so that a busy moment of the machine strikes them alike, and
/// stores each side's median as the counter of its name.
void compare(benchmark::State& state, std::vector<Side> sides);

/// A side may take at most `times` the side `against`, plus a fixed amount.
struct Target {
    std::string side;
    std::string against;
    double times = 0;
    double plus = 0;
};

/// A piece of work, and how quick it must be.
struct Work {
    std::string name;
    std::string caption;
    void (*run)(benchmark::State&, const Stage&);
    int rounds;
    std::vector<Target> targets;
    std::string unit = "ms";
};

} // namespace orimanta::bench
