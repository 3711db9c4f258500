/*
 * Collects the figures that benchmarks hand in and prints them beside their targets. A benchmark
 * records its figures during its run; the reporter prints them when the library reports that run,
 * then empties the list for the next one.
 */
#include "benchmarks/support/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace bench {
namespace {

struct Figure {
    std::string what;
    double measured;
    double target;
    std::string unit;
    bool atMost;
};

std::vector<Figure> figures;

// A benchmark runs several times while its iteration count is found; the last run is the one that counts.
void Record(Figure figure) {
    // The text is the key, so two figures of one benchmark need different texts.
    std::erase_if(figures, [&](const Figure& earlier) { return earlier.what == figure.what; });
    figures.push_back(std::move(figure));
}

class FigureReporter : public benchmark::BenchmarkReporter {
    // Returning true lets the library go on to run the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) fmt::print("{}: {}\n", run.benchmark_name(), run.error_message);
        for (const auto& [what, measured, target, unit, atMost] : figures) {
            // Reaching the target exactly counts as met, which a target of 0 depends on.
            const bool met = atMost ? measured <= target : measured >= target;
            fmt::print("{:<66} {:>10.5g} {:<10} target {} {:<7g} {}\n", what, measured, unit,
                       atMost ? "<=" : ">=", target, met ? "met" : "MISSED");
        }
        figures.clear();
    }
};

} // namespace

void AtMost(std::string what, double measured, double target, std::string unit) {
    Record({std::move(what), measured, target, std::move(unit), true});
}

void AtLeast(std::string what, double measured, double target, std::string unit) {
    Record({std::move(what), measured, target, std::move(unit), false});
}

} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
