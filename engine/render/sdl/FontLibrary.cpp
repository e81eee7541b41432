/*
 * Opens fonts through SDL_ttf on demand and picks a default font by looking at the text. Each
 * combination of path, size, bold and outline gets its own font object, since style and outline
 * are set on the font itself. The cache owns the fonts, so clearing it invalidates the pointers
 * handed out before.
 */
#include "engine/render/sdl/FontLibrary.h"

#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/sdl/TtfLibrary.h"

namespace engine {
namespace {

using FontKey = std::tuple<std::string, int, bool, int>;

// Open fonts are closed when the process ends, so that nothing the text
// library allocated outlives its owner.
struct FontCache {
    std::map<FontKey, TTF_Font*> fonts;
    ~FontCache() {
        for (auto& [key, font] : fonts)
            if (font) TtfLibrary::Loaded().CloseFont(font);
    }
};

std::map<FontKey, TTF_Font*>& Fonts() {
    static FontCache cache;
    return cache.fonts;
}

// Holds font paths and the <ttf> marker; insert's `second` is true only for a new entry, which
// limits each to one log line.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

// SDL_ttf, loaded and started at the first font asked for; null (reported once) when it cannot be.
const TtfApi* EnsureTtf() {
    std::string why;
    const TtfApi* ttf = TtfLibrary::Load(why);
    if (!ttf) {
        if (Reported().insert("<ttf>").second) Log::Error("Text: SDL_ttf cannot be loaded: " + why);
        return nullptr;
    }
    if (ttf->WasInit() || ttf->Init() == 0) return ttf;
    if (Reported().insert("<ttf>").second)
        Log::Error(std::string("Text: SDL_ttf failed to start: ") + TTF_GetError());
    return nullptr;
}

// Decodes one UTF-8 code point; malformed bytes read as themselves so nothing loops forever.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of bytes that follow and the mask for its own bits. E4 B8 AD
    // has two more: 4, then 0x138, then 0x4E2D.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

bool IsCjk(char32_t cp) {
    return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0xAC00 && cp <= 0xD7AF);
}

}  // namespace

TTF_Font* FontLibrary::Get(const std::string& path, int pixelSize, bool syntheticBold, int outlinePx) {
    // A size of zero or less gives null without loading SDL_ttf.
    const TtfApi* ttf = pixelSize > 0 ? EnsureTtf() : nullptr;
    if (!ttf) return nullptr;
    FontKey key{path, pixelSize, syntheticBold, outlinePx};
    auto it = Fonts().find(key);
    if (it != Fonts().end()) return it->second;
    TTF_Font* font = ttf->OpenFont(path.c_str(), pixelSize);
    if (!font && Reported().insert(path).second)
        Log::Error("Text: cannot open font '" + path + "': " + TTF_GetError());
    if (font && syntheticBold) ttf->SetFontStyle(font, TTF_STYLE_BOLD);
    if (font && outlinePx > 0) ttf->SetFontOutline(font, outlinePx);
    // Null is stored too, so a font that failed to open isn't tried again for the same key until
    // Clear.
    Fonts()[key] = font;
    return font;
}

bool FontLibrary::ContainsCjk(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();)
        if (IsCjk(NextCodePoint(utf8, i))) return true;
    return false;
}

std::string FontLibrary::DefaultFontFor(std::string_view utf8, bool bold) {
    // One CJK character decides for the whole text, and `bold` then makes no difference to the
    // file chosen.
    if (ContainsCjk(utf8)) return kCjk;
    return bold ? kBold : kRegular;
}

void FontLibrary::Clear() {
    for (auto& [key, font] : Fonts())
        if (font) TtfLibrary::Loaded().CloseFont(font);
    Fonts().clear();
    // Failures can be logged again after this.
    Reported().clear();
}

}  // namespace engine
