#include "engine/render/sdl/TtfLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

TtfApi g_api{};

// Each call is named as in SDL_ttf, less its "TTF_" prefix.
#define MD_TTF_CALL(call) SharedLibrary::Resolve(lib, "TTF_" #call, g_api.call, why)

bool ResolveAll(void* lib, std::string& why) {
    return MD_TTF_CALL(Init) && MD_TTF_CALL(WasInit) && MD_TTF_CALL(OpenFont) && MD_TTF_CALL(CloseFont) &&
           MD_TTF_CALL(SetFontStyle) && MD_TTF_CALL(SetFontOutline) && MD_TTF_CALL(SizeUTF8) &&
           MD_TTF_CALL(FontHeight) && MD_TTF_CALL(FontLineSkip) && MD_TTF_CALL(RenderUTF8_Blended);
}

#undef MD_TTF_CALL

}  // namespace

// Loaded once and kept for the process: the fonts it opened are closed at exit.
const TtfApi* TtfLibrary::Load(std::string& why) {
    static std::string failure;
    static const bool loaded = [] {
        void* library = SharedLibrary::OpenFirst({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, failure);
        return library && ResolveAll(library, failure);
    }();
    why = failure;
    return loaded ? &g_api : nullptr;
}

const TtfApi& TtfLibrary::Loaded() {
    return g_api;
}

}  // namespace engine
