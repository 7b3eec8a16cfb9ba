#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "common/Settings.h"

namespace {

// The peak memory of the process so far, in MiB.
double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A settings file of the given number of lines "k<n>=<n>" in one section, among which the real
// keys stand unchanged: a file nobody writes by hand, but one the program must get through.
std::filesystem::path ManyKeysFile(int64_t keys) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("quendrel-bench-" + std::to_string(getpid()) + "-" + std::to_string(keys) + ".ini");
    std::ofstream file(path, std::ios::binary);
    file << "[MainGame]\nCellWidth=80\n";
    std::string lines;
    for (int64_t i = 0; i < keys; ++i) {
        lines += 'k';
        lines += std::to_string(i);
        lines += '=';
        lines += std::to_string(i % 1000);
        lines += '\n';
        if (lines.size() > (1 << 20)) {
            file << lines;
            lines.clear();
        }
    }
    file << lines;
    return path;
}

// Loading a file of many keys: the time, and how far the process's peak memory grew while the
// loads ran (zero when they needed no more than the process had already used).
void LoadManyKeys(benchmark::State& state) {
    const std::filesystem::path path = ManyKeysFile(state.range(0));
    const double peakBefore = PeakMemoryMiB();
    std::ostringstream messages;
    std::streambuf* standardError = std::cerr.rdbuf(messages.rdbuf());
    for (auto _ : state) {
        Settings settings;
        LoadSettingsFile(settings, path.string());
        benchmark::DoNotOptimize(settings);
        messages.str({});
    }
    std::cerr.rdbuf(standardError);
    state.counters["file_MiB"] = std::filesystem::file_size(path) / (1024.0 * 1024.0);
    state.counters["peak_growth_MiB"] = PeakMemoryMiB() - peakBefore;
    std::filesystem::remove(path);
}
BENCHMARK(LoadManyKeys)->Arg(85)->Arg(9'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
