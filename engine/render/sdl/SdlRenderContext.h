#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/RenderContext.h"

namespace engine {

// The render context over one SDL renderer. It keeps the atlas textures it
// uploaded to that renderer and frees them with itself; atlases reloaded in
// Resources are uploaded again on next use. Textures it made for others
// (labels) are kept in a table and freed with it as well.
class SdlRenderContext : public RenderContext {
  public:
    // Sets the renderer's logical size to the portrait screen and alpha blending.
    SdlRenderContext(SDL_Renderer* renderer, float pixelScale);
    ~SdlRenderContext() override;

    SDL_Renderer* renderer() const { return renderer_; }
    float pixelScale() const override { return pixelScale_; }
    void pixelScale(float value);
    // Atlas pixels of the uploaded texture per atlas pixel of the index: 0.5
    // when the target shows no more than one pixel per logical pixel, since the
    // art is drawn at twice that detail.
    float AtlasScale(int atlas) const override;
    void PreloadAtlas(int atlas) override { AtlasTexture(atlas); }
    // The atlas texture a sprite lives in, uploaded to this renderer on first use.
    SDL_Texture* AtlasTexture(int atlas);

    TextureId CreateTexture(const PixelImage& image) override;
    void DestroyTexture(TextureId texture) override;
    void Clear(Color color) override;
    void Present() override { SDL_RenderPresent(renderer_); }

    void DrawSprite(const Sprite& sprite, const RectF& dst, float angleDeg, Vec2 pivot, Color tint,
                    bool flipX = false, bool flipY = false) override;
    void DrawSpriteSliced(const Sprite& sprite, const RectF& dst, Color tint, float borderScale = 1) override;
    void DrawSpritePart(const Sprite& sprite, const RectF& srcFraction, const RectF& dst,
                        Color tint) override;
    void FillRect(const RectF& dst, Color color) override;
    void DrawTexture(TextureId texture, const RectF& dst, Color tint, float angleDeg = 0,
                     Vec2 pivot = {0.5f, 0.5f}) override;
    void DrawGeometry(const Sprite* sprite, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void SetClipRect(const RectF* clip) override;

  private:
    void ReleaseTextures();
    // Applies the tint; false when it is fully transparent and nothing needs drawing.
    static bool ApplyTint(SDL_Texture* texture, Color tint);
    void CopyRegion(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    SDL_Texture* Made(TextureId texture) const;
    // Vertices with their atlas-pixel coordinates turned into fractions of `texture`.
    const SDL_Vertex* ToTextureSpace(const Vertex* vertices, int count, SDL_Texture* texture, float scale);

    SDL_Renderer* renderer_;
    float pixelScale_;
    std::vector<SDL_Texture*> textures_;
    std::vector<float> textureScales_;
    float UploadScale() const { return pixelScale_ <= 1.0f + 1e-3f ? 0.5f : 1.0f; }
    SDL_Texture* UploadAtlas(int atlas, float scale);
    int generation_ = -1;
    std::vector<SDL_Texture*> made_;  // TextureId - 1 -> texture; null slots are free
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
