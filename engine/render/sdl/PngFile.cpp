#include "engine/render/sdl/PngFile.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

void PutUint32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    PutUint32(out, static_cast<uint32_t>(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + size));
    PutUint32(out, static_cast<uint32_t>(crc));
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// How far a filtered row is from all zeros: its bytes read as signed, summed (libpng's measure).
uint64_t Distance(const std::vector<uint8_t>& row) {
    uint64_t sum = 0;
    for (uint8_t v : row) sum += v < 128 ? v : 256 - v;
    return sum;
}

// Every row filtered the five ways; the one whose bytes sum smallest is kept, as libpng chooses.
// Above the first row and left of the first pixel the neighbours are zeros.
std::vector<uint8_t> FilterRows(const uint8_t* base, size_t pitch, int height, size_t bytes, int bpp) {
    std::vector<uint8_t> out;
    out.reserve((bytes + 1) * static_cast<size_t>(height));
    const std::vector<uint8_t> zeros(bytes, 0);
    std::array<std::vector<uint8_t>, 5> tries;
    for (auto& t : tries) t.resize(bytes);
    const size_t left = static_cast<size_t>(bpp);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = base + static_cast<size_t>(y) * pitch;
        const uint8_t* above = y > 0 ? row - pitch : zeros.data();
        for (size_t i = 0; i < bytes; ++i) {
            const int a = i >= left ? row[i - left] : 0;
            const int b = above[i];
            const int c = i >= left ? above[i - left] : 0;
            tries[0][i] = row[i];
            tries[1][i] = static_cast<uint8_t>(row[i] - a);
            tries[2][i] = static_cast<uint8_t>(row[i] - b);
            tries[3][i] = static_cast<uint8_t>(row[i] - (a + b) / 2);
            tries[4][i] = static_cast<uint8_t>(row[i] - Paeth(a, b, c));
        }
        int chosen = 0;
        uint64_t best = Distance(tries[0]);
        for (int filter = 1; filter < 5; ++filter)
            if (const uint64_t d = Distance(tries[filter]); d < best) {
                best = d;
                chosen = filter;
            }
        out.push_back(static_cast<uint8_t>(chosen));
        out.insert(out.end(), tries[chosen].begin(), tries[chosen].end());
    }
    return out;
}

}  // namespace

bool PngFile::Write(SDL_Surface* surface, const std::string& path, std::string& why) {
    if (!surface) {
        why = "no picture";
        return false;
    }
    // Bytes in PNG order: R, G, B (, A).
    const bool alpha = surface->format->Amask != 0;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels(
        SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
    if (!pixels) {
        why = SDL_GetError();
        return false;
    }
    const int bpp = alpha ? 4 : 3;
    const size_t rowBytes = static_cast<size_t>(pixels->w) * bpp;
    std::vector<uint8_t> filtered = FilterRows(static_cast<const uint8_t*>(pixels->pixels),
                                               static_cast<size_t>(pixels->pitch), pixels->h, rowBytes, bpp);

    // libpng's defaults: the default level with the strategy meant for filtered rows.
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) {
        why = "cannot start compressing";
        return false;
    }
    std::vector<uint8_t> compressed(deflateBound(&z, static_cast<uLong>(filtered.size())));
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(filtered.size());
    z.next_out = compressed.data();
    z.avail_out = static_cast<uInt>(compressed.size());
    const int status = deflate(&z, Z_FINISH);
    compressed.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) {
        why = "cannot compress the picture";
        return false;
    }

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutUint32(header, static_cast<uint32_t>(pixels->w));
    PutUint32(header, static_cast<uint32_t>(pixels->h));
    header.insert(header.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});
    PutChunk(file, "IHDR", header.data(), header.size());
    PutChunk(file, "IDAT", compressed.data(), compressed.size());
    PutChunk(file, "IEND", nullptr, 0);

    // Through SDL's file calls, so a file that cannot be opened reads as it did with SDL_image.
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    if (!out) {
        why = SDL_GetError();
        return false;
    }
    const bool written = SDL_RWwrite(out, file.data(), 1, file.size()) == file.size();
    if (!written) why = SDL_GetError();
    if (SDL_RWclose(out) != 0 && written) {
        why = SDL_GetError();
        return false;
    }
    return written;
}

}  // namespace engine
