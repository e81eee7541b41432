#pragma once
#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace engine {

// Opened fonts by file and pixel size. The game's labels use the Debian fonts:
// DejaVu Sans for Latin, Cyrillic and Greek, WenQuanYi Micro Hei for Chinese
// and Japanese. A font that cannot be opened is reported once and reads as null.
class FontLibrary {
  public:
#ifdef __ANDROID__
    // A phone has its system's fonts instead.
    static constexpr const char* kRegular = "/system/fonts/Roboto-Regular.ttf";
    static constexpr const char* kBold = "/system/fonts/Roboto-Bold.ttf";
    static constexpr const char* kCjk = "/system/fonts/NotoSansCJK-Regular.ttc";
#else
    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
#endif

    // `syntheticBold` emboldens a font that has no bold file (the CJK one); `outlinePx` gives
    // the font that draws each glyph's outline that many pixels wide instead of the glyph.
    static TTF_Font* Get(const std::string& path, int pixelSize, bool syntheticBold = false,
                         int outlinePx = 0);
    // The font a label uses when it names none.
    static std::string DefaultFontFor(std::string_view utf8, bool bold);
    static bool ContainsCjk(std::string_view utf8);
    // Closes every font (tests; the process end does it otherwise).
    static void Clear();
};

}  // namespace engine
