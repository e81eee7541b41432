/*
 * Stores an atlas picture as raw ARGB pixels behind a 12-byte header, and makes half-size copies
 * of surfaces. Writing converts a surface to ARGB and streams it row by row; reading checks the
 * header against the size the caller expects, then fills one block that becomes the surface's own
 * memory. A read that fails gives null, so callers can fall back to the decoded image. Surfaces
 * returned by reading and halving belong to the caller.
 */
#include "engine/render/sdl/AtlasPixelFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'M', 'D', 'P', 'X'};
constexpr size_t kHeaderBytes = 12;

// The pixels are kept in memory as native 32-bit values; the file is little-endian.
constexpr bool kLittleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN;

// Shifting instead of copying memory gives the same bytes on either byte order: 512 (0x200)
// becomes 00 02 00 00.
void PutLe(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The top byte is widened first, since shifting a promoted int by 24 could reach its sign bit.
uint32_t GetLe(const unsigned char* at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (uint32_t(at[3]) << 24);
}

void SwapRowIfBigEndian(uint32_t* row, int count) {
    if constexpr (!kLittleEndian)
        for (int i = 0; i < count; ++i) row[i] = SDL_Swap32(row[i]);
}

}  // namespace

// Only the last extension is replaced: atlas.png gives atlas.half.pixels.
std::string AtlasPixelFile::HalfSizeFor(const std::string& imageFile) {
    return std::filesystem::path(imageFile).replace_extension(".half.pixels").string();
}

SDL_Surface* AtlasPixelFile::Read(const std::string& file, int width, int height) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return nullptr;
    SDL_Surface* surface = ReadPixels(in, file, width, height);
    SDL_RWclose(in);
    return surface;
}

// The pixels go straight from the file into memory the surface then owns: one read, and no
// clearing of four megabytes that the read overwrites anyway.
SDL_Surface* AtlasPixelFile::ReadPixels(SDL_RWops* in, const std::string& file, int width, int height) {
    unsigned char header[kHeaderBytes] = {};
    if (SDL_RWread(in, header, 1, kHeaderBytes) != kHeaderBytes || std::memcmp(header, kMagic, 4) != 0 ||
        int(GetLe(header + 4)) != width || int(GetLe(header + 8)) != height) {
        Log::Warning("Resources: '" + file + "' is not a " + std::to_string(width) + "x" +
                     std::to_string(height) + " atlas picture; decoding the image instead");
        return nullptr;
    }
    // Sized from the caller's width and height, which the header has just matched, and multiplied
    // as size_t so a large picture doesn't overflow int.
    const size_t bytes = size_t(width) * size_t(height) * 4;
    // Must come from SDL's allocator, because SDL_FreeSurface later releases this block.
    auto* pixels = static_cast<uint32_t*>(SDL_malloc(bytes));
    if (!pixels) return nullptr;
    if (SDL_RWread(in, pixels, 1, bytes) != bytes) {
        Log::Warning("Resources: '" + file + "' is cut short; decoding the image instead");
        SDL_free(pixels);
        return nullptr;
    }
    for (int y = 0; y < height; ++y) SwapRowIfBigEndian(pixels + size_t(y) * width, width);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~SDL_PREALLOC;  // SDL_FreeSurface frees the pixels with the surface
    return surface;
}

bool AtlasPixelFile::Write(const std::string& file, SDL_Surface* surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (argb && out) {
        unsigned char header[kHeaderBytes];
        std::memcpy(header, kMagic, 4);
        PutLe(header + 4, uint32_t(argb->w));
        PutLe(header + 8, uint32_t(argb->h));
        out.write(reinterpret_cast<const char*>(header), kHeaderBytes);
        std::vector<uint32_t> row(size_t(argb->w));
        for (int y = 0; y < argb->h; ++y) {
            // Rows are copied singly because the surface's pitch may be wider than w * 4, and the
            // file holds no padding.
            std::memcpy(row.data(), static_cast<unsigned char*>(argb->pixels) + y * argb->pitch,
                        row.size() * 4);
            SwapRowIfBigEndian(row.data(), argb->w);
            out.write(reinterpret_cast<const char*>(row.data()), std::streamsize(row.size()) * 4);
        }
    }
    SDL_FreeSurface(argb);
    if (!out) Log::Error("Resources: cannot write the atlas picture '" + file + "'");
    return argb && out;
}

// A linear filter at exactly half the size averages each 2x2 block: a clean smaller picture.
SDL_Surface* AtlasPixelFile::Halve(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // Sizes round down but never reach zero, so 5x1 becomes 2x1. The stretch needs both surfaces
    // in one format.
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, surface->w / 2), std::max(1, surface->h / 2), 32, surface->format->format);
    if (!half) return nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface, &mode);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    int failed = SDL_SoftStretchLinear(surface, nullptr, half, nullptr);
    // The caller's surface gets its own blend mode back, whether or not the stretch succeeded.
    SDL_SetSurfaceBlendMode(surface, mode);
    if (failed) {
        SDL_FreeSurface(half);
        return nullptr;
    }
    return half;
}

}  // namespace engine
