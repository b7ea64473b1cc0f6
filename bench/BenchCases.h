#pragma once

#include "RatioTable.h"

// Each group of benchmarks registers its cases and describes its part of the ratio table.
// A new group adds a pair here and two calls in BenchMain.cpp.

void registerEngineBenchmarks();
TableSection engineTable();

void registerStartupBenchmarks();
TableSection startupTable();

void registerFrameBenchmarks();
TableSection frameTable();
