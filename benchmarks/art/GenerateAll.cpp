/*
 * Times one pass in which a separate generator program is run for each entry of the build's art
 * folder, with a scratch folder as its output argument. The entries' names choose the programs, so
 * that folder must be filled beforehand. The scratch folder is emptied before the stopwatch starts
 * and removed after it is read, so neither deletion is in the figure.
 */
#include "benchmarks/support/Target.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

bool Generate(std::string program, std::string folder) {
    const std::array<char*, 3> arguments{program.data(), folder.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The order matters: waitpid runs only once a child exists. A status of 0 means a normal exit
    // with code 0, so a child ended by a signal counts as a failure too.
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

void GenerateAllArt(benchmark::State& state) {
    const fs::path build = KORVELITH_BUILD, scratch = build / "art-from-nothing";
    fs::remove_all(scratch);
    const bench::Stopwatch stopwatch;
    // Each generator has left a list of its files, named after its subject.
    for ([[maybe_unused]] auto iteration : state)
        for (const fs::directory_entry& manifest : fs::directory_iterator(build / "art"))
            if (!Generate(build / "bin" / ("art-" + manifest.path().stem().string()), scratch))
                return state.SkipWithError("a generator failed");
    bench::AtMost("all art generated from nothing", stopwatch.Seconds(), 60, "s");
    fs::remove_all(scratch);
}
BENCHMARK(GenerateAllArt)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
