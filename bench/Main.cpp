/*
 * Runs the registered cases on one Stage, then prints how each median compares with that of a
 * plain form of the same size. The library hands the results to Medians during the run, and the
 * ratios are read from it afterwards. Results are found again by case name and size, so names must
 * be unique.
 */
#include "bench/Cases.h"
#include "bench/Stage.h"

#include <cstdio>
#include <map>

namespace {

struct Case
{
    const char* name;
    void (*run)(benchmark::State&);
    std::vector<int> sizes;
    // Null only for the baselines themselves; PrintRatio follows it for everything in kCases.
    const Case* baseline = nullptr;
};

const Case kBaseline = {"baseline", Baseline, {50, 200, 1000}};
const Case kClassicBaseline = {"baseline-classic", ClassicBaseline, {200, 1000}};
// Each size needs an object that Stage creates, and the baseline must be measured at that size
// too, or the table lacks the row.
const Case kCases[] = {{"panel", Panel, {50, 200, 1000}, &kBaseline},
                       {"layout", Layout, {200}, &kBaseline},
                       {"classic", Classic, {200, 1000}, &kClassicBaseline},
                       {"edit", Edit, {200, 1000}, &kBaseline}};

void Register(const Case& iCase)
{
    // A repetition reports the mean of 3 iterations, and the median is taken over 15 of these.
    constexpr int kIterations = 3;
    constexpr int kRepetitions = 15;
    for (const int size : iCase.sizes)
        benchmark::RegisterBenchmark(iCase.name, iCase.run)
            ->Arg(size)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations)
            ->Repetitions(kRepetitions);
}

/// Shows the medians alone, and keeps them for the comparison.
class Medians final : public benchmark::ConsoleReporter
{
public:
    Medians() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& iRuns) override
    {
        for (const Run& run : iRuns) {
            if (run.aggregate_name != "median")
                continue;
            // A key such as "panel/200". The library's full name would also carry the iterations
            // and the kind of time.
            _milliseconds[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns({run});
        }
    }

    void PrintRatios() const
    {
        std::printf("%-14s %12s %14s %7s\n", "case", "median (ms)", "baseline (ms)", "ratio");
        for (const Case& one : kCases)
            for (const int size : one.sizes)
                PrintRatio(one, "/" + std::to_string(size));
    }

private:
    void PrintRatio(const Case& iCase, const std::string& iSize) const
    {
        // A filter may have left out either side; then there is no row. 30 ms over a baseline of
        // 20 ms gives 1.500.
        const auto measured = _milliseconds.find(iCase.name + iSize);
        const auto baseline = _milliseconds.find(iCase.baseline->name + iSize);
        if (measured != _milliseconds.end() && baseline != _milliseconds.end())
            std::printf("%-14s %12.3f %14.3f %7.3f\n", measured->first.c_str(), measured->second, baseline->second,
                        measured->second / baseline->second);
    }

    std::map<std::string, double> _milliseconds;
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so what remains is unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const Stage stage;
    Register(kBaseline);
    Register(kClassicBaseline);
    for (const Case& one : kCases)
        Register(one);
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);

    // A filter asks for some cases alone.
    if (benchmark::GetBenchmarkFilter().empty()) {
        constexpr int kSelections = 2000;
        std::printf("\n%d selection changes add %.1f KiB to the heap in use\n", kSelections,
                    static_cast<double>(MeasureHeapGrowth(kSelections)) / 1024);
    }
    std::printf("\n");
    medians.PrintRatios();
}
