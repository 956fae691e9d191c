#pragma once

#include <benchmark/benchmark.h>

// Each case times itself, on the `Stage`. Its argument is the number of attributes.

/// One flat `QGridLayout` of plain labels and editors in a scroll area, up to its first paint.
/// Its combos can be typed in, as the panel's can.
void Baseline(benchmark::State& ioState);
/// The same with combos that only drop down, as the classic page's do. They cost much less to build.
void ClassicBaseline(benchmark::State& ioState);
/// From selecting a navigator object to the painted panel, which was empty before.
void Panel(benchmark::State& ioState);
/// The same with a layout file of ten pages.
void Layout(benchmark::State& ioState);
/// The proxy and the classic default page, painted.
void Classic(benchmark::State& ioState);
/// One finished edit in the panel: write, propagation, check and light, without the paint.
void Edit(benchmark::State& ioState);

/// How many bytes the heap in use grows by over that many selection changes, after a warm-up.
long long MeasureHeapGrowth(int iSelections);
