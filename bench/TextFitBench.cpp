// What fitting a label to its rect costs when its text changes (a balance counting up changes
// one every frame): a caption that fits at once, one that has to shrink and narrow, and a
// wrapped question.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/TextFit.h"

namespace {

engine::TextFit::Request Box(int fontPx, int width, int height, bool wrap) {
    engine::TextFit::Request request;
    request.font = engine::FontLibrary::kBold;
    request.pixelSize = fontPx;
    request.minPixelSize = 20;
    request.wrapPx = wrap ? width : 0;
    request.boxWidthPx = width;
    request.boxHeightPx = height;
    return request;
}

void Fit(benchmark::State& state, const std::string& text, const engine::TextFit::Request& request) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextFit::Fit(text, request).pixelSize);
}

void BM_FitsAtOnce(benchmark::State& state) {
    Fit(state, "1,234,567", Box(56, 400, 80, false));
}
void BM_ShrinksAndNarrows(benchmark::State& state) {
    Fit(state, "\xD0\x9D\xD0\xB0\xD0\xBF\xD0\xBE\xD0\xBC\xD0\xB8\xD0\xBD\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x8F",
        Box(44, 240, 80, false));
}
void BM_WrapsAQuestion(benchmark::State& state) {
    Fit(state, "Riempire la barra di energia?", Box(52, 620, 152, true));
}

}  // namespace

BENCHMARK(BM_FitsAtOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShrinksAndNarrows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WrapsAQuestion)->Unit(benchmark::kMicrosecond);
