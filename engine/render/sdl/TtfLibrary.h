#pragma once
#include <SDL_ttf.h>

#include <string>

namespace engine {

// The calls the text code makes into SDL_ttf, with SDL_ttf's own signatures.
struct TtfApi {
    decltype(&::TTF_Init) Init;
    decltype(&::TTF_WasInit) WasInit;
    decltype(&::TTF_OpenFont) OpenFont;
    decltype(&::TTF_CloseFont) CloseFont;
    decltype(&::TTF_SetFontStyle) SetFontStyle;
    decltype(&::TTF_SetFontOutline) SetFontOutline;
    decltype(&::TTF_SizeUTF8) SizeUTF8;
    decltype(&::TTF_FontHeight) FontHeight;
    decltype(&::TTF_FontLineSkip) FontLineSkip;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended;
};

// SDL_ttf is loaded when the first font is opened, not with the program: FreeType, HarfBuzz
// and GLib come with it, a dozen libraries that a run which measures and draws no text (a
// headless start, a run of the driver's commands) never needs.
class TtfLibrary {
  public:
    // The loaded calls; null (with `why` set) when the library or one of its calls is missing.
    static const TtfApi* Load(std::string& why);
    // The calls of a library already loaded: whoever holds a TTF_Font got it through Load.
    static const TtfApi& Loaded();
};

}  // namespace engine
