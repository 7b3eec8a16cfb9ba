#include <benchmark/benchmark.h>

#include <string>

#include "common/Translation.h"

namespace {

// Reading the embedded German catalogue, as the program does once at start.
void BM_ChooseLanguage(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(UseLanguage("de"));
    }
    UseLanguage("");
}
BENCHMARK(BM_ChooseLanguage)->Unit(benchmark::kMicrosecond);

// One text looked up, as each label and question is.
void BM_TranslateText(benchmark::State& state) {
    UseLanguage("de");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Translate(L"Are you sure you want to end the current phase?"));
    }
    UseLanguage("");
}
BENCHMARK(BM_TranslateText);

// A text with plural forms, by the catalogue's rule.
void BM_TranslateCountedText(benchmark::State& state) {
    UseLanguage("de");
    uint64_t count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TranslatePlural(L"hour", L"hours", count++ % 30));
    }
    UseLanguage("");
}
BENCHMARK(BM_TranslateCountedText);

}  // namespace
