// Drawing cost of a busy board frame in the software renderer (what headless
// screenshots and the slowest phones pay), and start-up to the first drawn frame.
//
// The art comes from $MD_ART_DIR, else <build>/generated/art next to this
// program, else a small atlas written to a temporary folder.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kSprites = 300;

std::string WriteFallbackAtlas() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "md_render_bench_art";
    std::filesystem::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8 * 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    std::string json = R"({"atlases":[{"image":"atlas0.png","sprites":[)";
    for (int i = 0; i < 8; ++i) {
        // A disc with soft transparent corners, like a piece picture.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                float dx = x - 63.5f, dy = y - 63.5f;
                Uint8 a = dx * dx + dy * dy < 60 * 60 ? 255 : 0;
                Uint32 px = SDL_MapRGBA(s->format, 40 * i, 255 - 30 * i, 128, a);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + i * 128 + x] = px;
            }
        if (i) json += ",";
        json += R"({"name":"bench/piece_)" + std::to_string(i) + R"(","x":)" + std::to_string(i * 128) +
                R"(,"y":0,"w":128,"h":128,"ppu":160})";
    }
    json += "]}]}";
    IMG_SavePNG(s, (dir / "atlas0.png").string().c_str());
    SDL_FreeSurface(s);
    std::ofstream(dir / "atlas.json") << json;
    return dir.string();
}

std::string ArtDir() {
    if (const char* env = std::getenv("MD_ART_DIR")) return env;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path p = std::filesystem::path(base) / ".." / "generated" / "art";
        SDL_free(base);
        if (std::filesystem::exists(p / "atlas.json")) return p.string();
    }
    return WriteFallbackAtlas();
}

const std::string& Art() {
    static const std::string dir = ArtDir();
    return dir;
}

// A background, then pieces of ~0.8 world units scattered over the view, some turned.
void BuildBoard(World& world) {
    world.Create("Main Camera")->AddComponent<Camera>();
    std::vector<const Sprite*> pieces;
    for (const char* folder : {"dragons", "dinosaurs", "bench"})
        for (const Sprite* s : Resources::LoadAll(folder)) pieces.push_back(s);
    if (pieces.empty()) return;
    if (Resources::HasSprite("bg/dragons")) {
        auto* bg = world.Create("bg")->AddComponent<SpriteRenderer>();
        bg->SetSprite("bg/dragons");
        bg->sortingLayerName = "Background";
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-2.5f, 2.5f), y(-4.5f, 4.5f), turn(-30, 30);
    for (int i = 1; i < kSprites; ++i) {
        GameObject* go = world.Create("piece");
        go->transform()->position({x(rng), y(rng), 0});
        if (i % 4 == 0) go->transform()->localEulerAngles({0, 0, turn(rng)});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = *pieces[i % pieces.size()];
        float k = 0.8f / std::max(0.01f, sr->sprite.worldSize().y);
        go->transform()->localScale({k, k, 1});
        sr->sortingLayerName = "Foreground";
        sr->sortingOrder = i % 12;
    }
}

void BM_DrawFrame300Sprites(benchmark::State& state) {
    if (!Resources::LoadAtlases(Art())) {
        state.SkipWithError("no art");
        return;
    }
    World world;
    BuildBoard(world);
    RenderSystem& rs = world.Get<RenderSystem>();
    rs.RenderOffscreen();  // textures uploaded once, as after the first frame of a run
    for (auto _ : state) benchmark::DoNotOptimize(rs.RenderOffscreen());
    state.counters["sprites"] = rs.rendererCount();
    Resources::Clear();
}
BENCHMARK(BM_DrawFrame300Sprites)->Unit(benchmark::kMillisecond);

// Art loading, scene building, one frame and its drawing: what a player waits for.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Resources::LoadAtlases(Art());
        World world;
        BuildBoard(world);
        HeadlessBackend backend(world);
        backend.StepFrames(1);
        benchmark::DoNotOptimize(world.Get<RenderSystem>().RenderOffscreen());
        Resources::Clear();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
