/*
 * Draws sprites, triangles and custom textures through one SDL renderer, in logical screen
 * coordinates. A sprite call fetches its atlas texture, uploaded on first use at full or half
 * size, puts the tint on that texture and scales the sprite's atlas rectangle to the uploaded
 * size. The tint stays on the shared texture, so a draw has to set it before copying. A new
 * resource generation or a change of detail drops the atlas textures, while those made from pixel
 * images sit in their own table and survive both.
 */
#include "engine/render/sdl/SdlRenderContext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Resources.h"
#include "engine/render/sdl/AtlasSurfaces.h"
#include "engine/render/sdl/HalfAtlasPrefetch.h"

namespace engine {
namespace {

// The seam's vertices are laid out as SDL's, so untextured geometry goes to SDL as it is.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_FRect ToSdl(const RectF& r) {
    return {r.x, r.y, r.w, r.h};
}

// Rounds the two edges rather than the size, so neighbouring rectangles still meet after scaling.
// At k = 0.5, x = 3 with w = 5 becomes 2 to 4, and a neighbour starting at 8 starts at 4. A scaled
// side is at least one pixel, so a thin strip does not vanish.
SDL_Rect Scaled(int x, int y, int w, int h, float k) {
    if (k == 1.0f) return {x, y, w, h};
    int x0 = static_cast<int>(x * k + 0.5f), y0 = static_cast<int>(y * k + 0.5f);
    int x1 = static_cast<int>((x + w) * k + 0.5f), y1 = static_cast<int>((y + h) * k + 0.5f);
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

}  // namespace

SdlRenderContext::SdlRenderContext(SDL_Renderer* renderer, float pixelScale)
    : renderer_(renderer), pixelScale_(pixelScale) {
    SDL_RenderSetLogicalSize(renderer_, Screen::kLogicalWidth, Screen::kLogicalHeight);
    // This blend mode serves FillRect; textures get their own when they are created.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderContext::~SdlRenderContext() {
    // Textures belong to the renderer, so this must run while the renderer still exists. The
    // context does not destroy the renderer itself.
    ReleaseTextures();
    for (SDL_Texture* t : made_)
        if (t) SDL_DestroyTexture(t);
}

// Empties both atlas tables together, so the next AtlasTexture call uploads again and records a
// new scale. Pointers that AtlasTexture returned earlier are dead after this.
void SdlRenderContext::ReleaseTextures() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
    textureScales_.clear();
}

void SdlRenderContext::pixelScale(float value) {
    // Only crossing 1 matters: going from 1.5 to 2 keeps the textures, going from 2 to 1 drops
    // them. The tolerance is the one in UploadScale, and the two must change together.
    bool detailChanges = (value <= 1.0f + 1e-3f) != (pixelScale_ <= 1.0f + 1e-3f);
    pixelScale_ = value;
    if (detailChanges) ReleaseTextures();  // re-uploaded at the detail the new size needs
}

// Gives the scale recorded at upload, or for an index outside the table the scale an upload would
// use now. Draw calls ask after AtlasTexture, which has recorded the scale by then.
float SdlRenderContext::AtlasScale(int atlas) const {
    return atlas >= 0 && atlas < static_cast<int>(textureScales_.size()) ? textureScales_[atlas]
                                                                         : UploadScale();
}

SDL_Texture* SdlRenderContext::UploadAtlas(int atlas, float scale) {
    if (scale == 1.0f) {
        // A half-size picture read ahead for a smaller window is not needed now.
        SDL_Surface* unused = nullptr;
        // On Read the surface is handed over to this function, so it has to be freed here.
        if (HalfAtlasPrefetch::Take(atlas, unused) == HalfAtlasPrefetch::Result::Read)
            SDL_FreeSurface(unused);
        // Unlike the half-size surface below, this one is not freed here, because AtlasSurfaces
        // keeps it.
        SDL_Surface* full = AtlasSurfaces::Get(atlas);
        return full ? SDL_CreateTextureFromSurface(renderer_, full) : nullptr;
    }
    // The half-size picture is the renderer's own copy once uploaded, so it goes straight away.
    SDL_Surface* half = AtlasSurfaces::LoadHalf(atlas);
    SDL_Texture* t = half ? SDL_CreateTextureFromSurface(renderer_, half) : nullptr;
    // SDL accepts null here, so a failed load needs no branch of its own.
    SDL_FreeSurface(half);
    return t;
}

SDL_Texture* SdlRenderContext::AtlasTexture(int atlas) {
    // Checked before the lookup, so the first draw after a reload cannot get a texture of the old
    // atlases. The initial -1 only clears empty tables.
    if (generation_ != Resources::generation()) {
        ReleaseTextures();
        generation_ = Resources::generation();
    }
    if (atlas < 0 || atlas >= Resources::atlasCount()) return nullptr;
    // The tables grow to the highest atlas asked for: if atlas 3 comes first, entries 0 to 2 stay
    // null until they are wanted.
    if (static_cast<int>(textures_.size()) <= atlas) {
        textures_.resize(atlas + 1, nullptr);
        textureScales_.resize(atlas + 1, 1.0f);
    }
    if (!textures_[atlas]) {
        float scale = UploadScale();
        SDL_Texture* t = UploadAtlas(atlas, scale);
        textureScales_[atlas] = scale;
        // The slot stays null after a failure, so the next call tries the upload again.
        if (!t) {
            Log::Error(std::string("Render: cannot upload atlas texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures_[atlas] = t;
    }
    return textures_[atlas];
}

// Tests the converted byte, not the float, so a tint whose alpha comes out as 0 is skipped as
// well. The mods stay on the texture until the next call changes them.
bool SdlRenderContext::ApplyTint(SDL_Texture* texture, Color tint) {
    Uint8 alpha = ToByte(tint.a);
    if (alpha == 0) return false;
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    return true;
}

void SdlRenderContext::CopyRegion(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
    // Sliced sprites without a border on some side produce empty cells, which end here.
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void SdlRenderContext::DrawSprite(const Sprite& sprite, const RectF& dst, float angleDeg, Vec2 pivot,
                                  Color tint, bool flipX, bool flipY) {
    if (!sprite.valid() || dst.w <= 0 || dst.h <= 0) return;
    SDL_Texture* texture = AtlasTexture(sprite.atlas);
    if (!texture || !ApplyTint(texture, tint)) return;
    // The scale is read only after AtlasTexture has run, since that call may just have uploaded
    // the atlas and set it.
    SDL_Rect src = Scaled(sprite.x, sprite.y, sprite.w, sprite.h, AtlasScale(sprite.atlas));
    SDL_FRect d = ToSdl(dst);
    if (angleDeg == 0 && !flipX && !flipY) {
        // The plain copy skips the rotation path, which software renderers pay dearly for.
        SDL_RenderCopyF(renderer_, texture, &src, &d);
        return;
    }
    // SDL takes the centre relative to the corner of the destination: a pivot of 0.5, 0.5 on a 100
    // by 40 target gives 50, 20.
    SDL_FPoint centre{pivot.x * dst.w, pivot.y * dst.h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // The world turns counter-clockwise with y up; SDL turns clockwise with y down.
    SDL_RenderCopyExF(renderer_, texture, &src, &d, -angleDeg, &centre, static_cast<SDL_RendererFlip>(flip));
}

// Draws the sprite as a three by three grid: corners keep their size times `borderScale`, edges
// stretch along one axis and the middle along both.
void SdlRenderContext::DrawSpriteSliced(const Sprite& sprite, const RectF& dst, Color tint,
                                        float borderScale) {
    if (!sprite.valid() || dst.w <= 0 || dst.h <= 0) return;
    SDL_Texture* texture = AtlasTexture(sprite.atlas);
    if (!texture || !ApplyTint(texture, tint)) return;
    // Source borders in atlas pixels: left, bottom, right, top (y up), as the atlas states them.
    int sl = static_cast<int>(sprite.border[0]), sb = static_cast<int>(sprite.border[1]);
    int sr = static_cast<int>(sprite.border[2]), st = static_cast<int>(sprite.border[3]);
    // Left is served before right and top before bottom, so the middle never gets a negative size.
    // With a width of 10, borders of 8 and 6 become 8 and 2, leaving a middle of 0.
    sl = std::clamp(sl, 0, sprite.w);
    sr = std::clamp(sr, 0, sprite.w - sl);
    st = std::clamp(st, 0, sprite.h);
    sb = std::clamp(sb, 0, sprite.h - st);
    float dl = sl * borderScale, dr = sr * borderScale, dt = st * borderScale, db = sb * borderScale;
    // A target smaller than its corners shrinks the corners evenly rather than overlapping them.
    if (dl + dr > dst.w && dl + dr > 0) {
        // For example, borders of 30 and 10 on a target 20 wide give k = 0.5, so they become 15
        // and 5 and the middle column is empty.
        float k = dst.w / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (dt + db > dst.h && dt + db > 0) {
        float k = dst.h / (dt + db);
        dt *= k;
        db *= k;
    }
    // Four cut lines on each axis bound three cells. Rows run from the top down, so the top border
    // comes first although the atlas states its borders with y up.
    const int srcX[4] = {sprite.x, sprite.x + sl, sprite.x + sprite.w - sr, sprite.x + sprite.w};
    const int srcY[4] = {sprite.y, sprite.y + st, sprite.y + sprite.h - sb, sprite.y + sprite.h};
    const float dstX[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    const float dstY[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src = Scaled(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row],
                                  AtlasScale(sprite.atlas));
            SDL_FRect d{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            CopyRegion(texture, src, d);
        }
}

// Draws the part of the sprite given by `srcFraction`, in fractions of its size from the top left,
// stretched over the whole of `dst`.
void SdlRenderContext::DrawSpritePart(const Sprite& sprite, const RectF& srcFraction, const RectF& dst,
                                      Color tint) {
    if (!sprite.valid() || dst.w <= 0 || dst.h <= 0) return;
    SDL_Texture* texture = AtlasTexture(sprite.atlas);
    if (!texture || !ApplyTint(texture, tint)) return;
    float fx = std::clamp(srcFraction.x, 0.0f, 1.0f), fy = std::clamp(srcFraction.y, 0.0f, 1.0f);
    // The size is limited to what is left after the offset: x = 0.75 with w = 0.5 gives 0.25, so
    // the source never reaches into a neighbouring sprite.
    float fw = std::clamp(srcFraction.w, 0.0f, 1.0f - fx), fh = std::clamp(srcFraction.h, 0.0f, 1.0f - fy);
    float k = AtlasScale(sprite.atlas);
    SDL_FRect src{(sprite.x + fx * sprite.w) * k, (sprite.y + fy * sprite.h) * k, fw * sprite.w * k,
                  fh * sprite.h * k};
    // This has to come before the rounding below, whose minimum of one pixel would show a sliver
    // of an empty bar.
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect d = ToSdl(dst);
    // Fractional source rectangles keep partly filled bars smooth.
    SDL_Rect isrc{static_cast<int>(src.x), static_cast<int>(src.y),
                  std::max(1, static_cast<int>(src.w + 0.5f)), std::max(1, static_cast<int>(src.h + 0.5f))};
    SDL_RenderCopyF(renderer_, texture, &isrc, &d);
}

void SdlRenderContext::FillRect(const RectF& dst, Color color) {
    if (dst.w <= 0 || dst.h <= 0 || color.a <= 0) return;
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_FRect d = ToSdl(dst);
    SDL_RenderFillRectF(renderer_, &d);
}

void SdlRenderContext::DrawTexture(TextureId id, const RectF& dst, Color tint, float angleDeg, Vec2 pivot) {
    // An unknown or destroyed id gives null and nothing is drawn.
    SDL_Texture* texture = Made(id);
    if (!texture || dst.w <= 0 || dst.h <= 0 || !ApplyTint(texture, tint)) return;
    SDL_FRect d = ToSdl(dst);
    SDL_FPoint centre{pivot.x * dst.w, pivot.y * dst.h};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &d, -angleDeg, &centre, SDL_FLIP_NONE);
}

// Draws triangles with colours from the vertices and, given a valid sprite, the texture of its
// atlas. If that texture cannot be had, the triangles are still drawn, in their plain vertex
// colours.
void SdlRenderContext::DrawGeometry(const Sprite* sprite, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
    if (!vertices || vertexCount <= 0) return;
    SDL_Texture* texture = nullptr;
    if (sprite && sprite->valid()) {
        texture = AtlasTexture(sprite->atlas);
        if (texture) {
            // Clears the tint an earlier sprite left on the shared texture; the next sprite sets
            // its own.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
    }
    const SDL_Vertex* sdlVertices =
        texture ? ToTextureSpace(vertices, vertexCount, texture, AtlasScale(sprite->atlas))
                : reinterpret_cast<const SDL_Vertex*>(vertices);
    SDL_RenderGeometry(renderer_, texture, sdlVertices, vertexCount, indices, indexCount);
}

// SDL wants texture coordinates from 0 to 1, while the vertices hold full-size atlas pixels. At
// scale 0.5 on a texture 1024 wide, u = 512 becomes 512 * 0.5 / 1024 = 0.25. The result lies in
// `scratch_` and holds only until the next call.
const SDL_Vertex* SdlRenderContext::ToTextureSpace(const Vertex* vertices, int count, SDL_Texture* texture,
                                                   float scale) {
    // Starting at 1 keeps the division below defined if the query fails.
    int w = 1, h = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    scratch_.resize(count);
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        scratch_[i] = {{v.position.x, v.position.y},
                       {v.color.r, v.color.g, v.color.b, v.color.a},
                       {v.uv.x * scale / w, v.uv.y * scale / h}};
    }
    return scratch_.data();
}

TextureId SdlRenderContext::CreateTexture(const PixelImage& image) {
    // SDL reads width * height pixels from the array, so a short one is refused first. The cast
    // makes the product size_t, which keeps large sizes from overflowing int.
    if (image.empty() || image.argb.size() < static_cast<size_t>(image.width) * image.height)
        return kNoTexture;
    // The surface only borrows the image's pixels, and freeing it leaves them alone. The texture
    // gets its own copy, so the image need not outlive this call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.argb.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return kNoTexture;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error(std::string("Render: cannot make a texture: ") + SDL_GetError());
        return kNoTexture;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The first free slot is reused, so a destroyed id can later name a different texture. The id
    // is the index plus one: slot 0 gives id 1.
    auto slot = std::find(made_.begin(), made_.end(), nullptr);
    if (slot == made_.end()) slot = made_.insert(made_.end(), nullptr);
    *slot = texture;
    return static_cast<TextureId>(slot - made_.begin()) + 1;
}

// Ids past the end of the table and freed slots both give null, which the callers take as nothing
// to do.
SDL_Texture* SdlRenderContext::Made(TextureId id) const {
    return id != kNoTexture && id <= made_.size() ? made_[id - 1] : nullptr;
}

void SdlRenderContext::DestroyTexture(TextureId id) {
    if (SDL_Texture* texture = Made(id)) {
        SDL_DestroyTexture(texture);
        // The slot is emptied, not erased, because erasing would shift the ids of the textures
        // after it.
        made_[id - 1] = nullptr;
    }
}

// The renderer's logical size is the portrait screen, so the clip is given in logical pixels too.
void SdlRenderContext::SetClipRect(const RectF* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounds outwards, so partly covered pixels stay visible: x = 10.4 with w = 5.2 ends at 15.6
    // and becomes 10 to 16, a width of 6. Negative sizes become 0.
    const int x = static_cast<int>(std::floor(clip->x)), y = static_cast<int>(std::floor(clip->y));
    SDL_Rect r{x, y, std::max(0, static_cast<int>(std::ceil(clip->x + clip->w)) - x),
               std::max(0, static_cast<int>(std::ceil(clip->y + clip->h)) - y)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderContext::Clear(Color color) {
    // Alpha is fixed at 255, so the cleared target is opaque whatever alpha the colour has.
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    SDL_RenderClear(renderer_);
}

}  // namespace engine
