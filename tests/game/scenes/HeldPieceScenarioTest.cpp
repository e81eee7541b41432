/*
 * Carries a piece onto the sell button with raw pointer events and proves by pixel comparison that
 * it is drawn on top. Two screenshots of the same moment, with and without the overlay object, are
 * compared around the button. The pointer is then released to see that the piece is sold, and the
 * temporary images are removed at the end.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Car.h"
#include "tests/engine/render/TinyAtlas.h"
#include "tests/support/DrivenLevelScene.h"

// A piece carried onto SELL is drawn over the bottom bar, not hidden behind it.
class HeldPiece : public DrivenLevelScene {
  protected:
    std::string Shot(const std::string& name) {
        // The process id keeps test processes running side by side from overwriting each other's
        // images.
        std::string path = (std::filesystem::temp_directory_path() /
                            ("md_held_" + name + "_" + std::to_string(::getpid()) + ".png"))
                               .string();
        EXPECT_TRUE(backend().Screenshot(path));
        return path;
    }
    // Pixels of a box around `at` that differ between two screenshots.
    static int Differing(const std::string& a, const std::string& b, engine::Vec2 at, int half) {
        SDL_Surface* first = IMG_Load(a.c_str());
        SDL_Surface* second = IMG_Load(b.c_str());
        int differing = 0;
        // An image that fails to load leaves the count at 0, which fails the caller's check
        // instead of passing it; SDL_FreeSurface accepts null.
        if (first && second)
            for (int y = static_cast<int>(at.y) - half; y < static_cast<int>(at.y) + half; ++y)
                for (int x = static_cast<int>(at.x) - half; x < static_cast<int>(at.x) + half; ++x)
                    differing +=
                        testing_support::PixelAt(first, x, y) != testing_support::PixelAt(second, x, y);
        SDL_FreeSurface(first);
        SDL_FreeSurface(second);
        return differing;
    }
};

TEST_F(HeldPiece, IsDrawnOverTheBottomBarWhileCarriedOntoSell) {
    Load("Main");
    BuyPieces(2);
    engine::Vec2 from{Must("locate spot:1")["at"][0].get<float>(),
                      Must("locate spot:1")["at"][1].get<float>()};
    engine::Vec2 sell{Must("locate sell")["at"][0].get<float>(), Must("locate sell")["at"][1].get<float>()};
    backend().PointerDown(from);
    backend().StepFrames(1);
    // Moves in eighths of the way, one frame each, so the drag sees a path; at i = 8 the pointer
    // is exactly on the button.
    for (int i = 1; i <= 8; ++i) {
        backend().PointerMove(engine::Lerp(from, sell, i / 8.0f));
        backend().StepFrames(1);
    }
    backend().StepFrames(10);  // the sell button has grown to its hover size
    ASSERT_TRUE(CarOn(1)->IsDragging());
    std::string over = Shot("over");
    // The same frame without the drawing over the HUD: the piece is under the bar.
    engine::GameObject* overlay = world().Find("HeldPieceOverlay");
    // No frame is stepped between the two shots, so the overlay is the only difference. If it is
    // not found, the images match and the count of 0 fails below.
    if (overlay) overlay->SetActive(false);
    std::string under = Shot("under");
    // The box is 60 by 60, or 3600 pixels, so more than a sixth of it has to change.
    EXPECT_GT(Differing(over, under, sell, 30), 600) << "the held piece shows over SELL";
    if (overlay) overlay->SetActive(true);

    backend().PointerUp(sell);
    Must("wait 0.5");
    EXPECT_EQ(CarOn(1), nullptr) << "and is sold there";
    // The copy has to be made before the temporary file is removed.
    if (const char* dir = std::getenv("MD_SCREENSHOT_DIR"))
        std::filesystem::copy_file(over, std::string(dir) + "/Main_held_over_sell.png",
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(over);
    std::filesystem::remove(under);
}
