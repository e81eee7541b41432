#include "engine/platform/SharedLibrary.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

// The first name that opens wins; a missing library or call says which, so the log shows
// what a machine lacks instead of a crash at the first call.
TEST(SharedLibrary, OpensTheFirstNameThatExistsAndNamesWhatIsMissing) {
    std::string why;
    EXPECT_EQ(SharedLibrary::OpenFirst({"libmd-no-such-library.so.9"}, why), nullptr);
    EXPECT_NE(why.find("libmd-no-such-library.so.9"), std::string::npos) << why;

    why.clear();
    void* sdl = SharedLibrary::OpenFirst({"libmd-no-such-library.so.9", "libSDL2-2.0.so.0"}, why);
    ASSERT_NE(sdl, nullptr) << why;
    decltype(&::SDL_GetTicks) ticks = nullptr;
    EXPECT_TRUE(SharedLibrary::Resolve(sdl, "SDL_GetTicks", ticks, why));
    EXPECT_EQ(ticks, &::SDL_GetTicks);  // the very library the program already runs on
    EXPECT_FALSE(SharedLibrary::Resolve(sdl, "SDL_NoSuchCall", ticks, why));
    EXPECT_EQ(ticks, nullptr);
    EXPECT_NE(why.find("SDL_NoSuchCall"), std::string::npos) << why;
}
