#pragma once

#include "comparison.h"

/// The benchmarks. Each leaves the data folders as it found them, and throws when its work is not done.
namespace orimanta::bench {

void start(benchmark::State& state, const Stage& stage);
void importAccessBases(benchmark::State& state, const Stage& stage);
void peakMemory(benchmark::State& state, const Stage& stage);

void addDish(benchmark::State& state, const Stage& stage);
void addCollection(benchmark::State& state, const Stage& stage);
void saveMenu(benchmark::State& state, const Stage& stage);
void loadMenu(benchmark::State& state, const Stage& stage);
void listDates(benchmark::State& state, const Stage& stage);
void showNextProduct(benchmark::State& state, const Stage& stage);

void saveCard(benchmark::State& state, const Stage& stage);
void priceStatement(benchmark::State& state, const Stage& stage);

} // namespace orimanta::bench
