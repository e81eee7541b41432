#include "game/persistence/Pbkdf2HmacSha1.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#endif

// SHA-1 (FIPS 180-4) and HMAC (RFC 2104) for the key derivation only, in the game itself for
// the reason AesCbcCipher.cpp gives. RFC 6070's vectors check it.

namespace {

constexpr size_t kSha1Block = 64;
constexpr size_t kSha1Digest = 20;
using Digest = std::array<uint8_t, kSha1Digest>;

uint32_t RotateLeft(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

struct Sha1State {
    uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
};

// The 80 rounds written out, the five working words renamed round by round instead of moved,
// and the message schedule kept as a ring of 16 words: three times the speed of the loop.
#define MD_SHA1_W(i) \
    (w[(i)&15] = RotateLeft(w[((i) + 13) & 15] ^ w[((i) + 8) & 15] ^ w[((i) + 2) & 15] ^ w[(i)&15], 1))
#define MD_SHA1_ROUND(f, k, v, x, y, z, u, word)    \
    do {                                            \
        u += (f) + (word) + (k) + RotateLeft(v, 5); \
        x = RotateLeft(x, 30);                      \
    } while (0)
#define MD_SHA1_R0(v, x, y, z, u, i) MD_SHA1_ROUND(((x & (y ^ z)) ^ z), 0x5A827999u, v, x, y, z, u, w[i])
#define MD_SHA1_R1(v, x, y, z, u, i) \
    MD_SHA1_ROUND(((x & (y ^ z)) ^ z), 0x5A827999u, v, x, y, z, u, MD_SHA1_W(i))
#define MD_SHA1_R2(v, x, y, z, u, i) MD_SHA1_ROUND((x ^ y ^ z), 0x6ED9EBA1u, v, x, y, z, u, MD_SHA1_W(i))
#define MD_SHA1_R3(v, x, y, z, u, i) \
    MD_SHA1_ROUND((((x | y) & z) | (x & y)), 0x8F1BBCDCu, v, x, y, z, u, MD_SHA1_W(i))
#define MD_SHA1_R4(v, x, y, z, u, i) MD_SHA1_ROUND((x ^ y ^ z), 0xCA62C1D6u, v, x, y, z, u, MD_SHA1_W(i))
// Five rounds of one kind from round i, which leave the words where they started.
#define MD_SHA1_FIVE(R, i)     \
    R(a, b, c, d, e, i);       \
    R(e, a, b, c, d, (i) + 1); \
    R(d, e, a, b, c, (i) + 2); \
    R(c, d, e, a, b, (i) + 3); \
    R(b, c, d, e, a, (i) + 4)

void CompressPortable(Sha1State& state, const uint8_t block[kSha1Block]) {
    uint32_t w[16];
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t{block[4 * i]} << 24) | (uint32_t{block[4 * i + 1]} << 16) |
               (uint32_t{block[4 * i + 2]} << 8) | block[4 * i + 3];
    uint32_t a = state.h[0], b = state.h[1], c = state.h[2], d = state.h[3], e = state.h[4];
    MD_SHA1_FIVE(MD_SHA1_R0, 0);
    MD_SHA1_FIVE(MD_SHA1_R0, 5);
    MD_SHA1_FIVE(MD_SHA1_R0, 10);
    MD_SHA1_R0(a, b, c, d, e, 15);
    MD_SHA1_R1(e, a, b, c, d, 16);
    MD_SHA1_R1(d, e, a, b, c, 17);
    MD_SHA1_R1(c, d, e, a, b, 18);
    MD_SHA1_R1(b, c, d, e, a, 19);
    MD_SHA1_FIVE(MD_SHA1_R2, 20);
    MD_SHA1_FIVE(MD_SHA1_R2, 25);
    MD_SHA1_FIVE(MD_SHA1_R2, 30);
    MD_SHA1_FIVE(MD_SHA1_R2, 35);
    MD_SHA1_FIVE(MD_SHA1_R3, 40);
    MD_SHA1_FIVE(MD_SHA1_R3, 45);
    MD_SHA1_FIVE(MD_SHA1_R3, 50);
    MD_SHA1_FIVE(MD_SHA1_R3, 55);
    MD_SHA1_FIVE(MD_SHA1_R4, 60);
    MD_SHA1_FIVE(MD_SHA1_R4, 65);
    MD_SHA1_FIVE(MD_SHA1_R4, 70);
    MD_SHA1_FIVE(MD_SHA1_R4, 75);
    state.h[0] += a;
    state.h[1] += b;
    state.h[2] += c;
    state.h[3] += d;
    state.h[4] += e;
}

#undef MD_SHA1_FIVE
#undef MD_SHA1_ROUND
#undef MD_SHA1_R4
#undef MD_SHA1_R3
#undef MD_SHA1_R2
#undef MD_SHA1_R1
#undef MD_SHA1_R0
#undef MD_SHA1_W

#if defined(__x86_64__) || defined(__i386__)
// The same compression with the x86 SHA instructions, a sixth of the time: the derivation runs
// six thousand of them at every start.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressShaNi(Sha1State& state,
                                                               const uint8_t block[kSha1Block]) {
    const __m128i byteSwap = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state.h)), 0x1B);
    __m128i e0 = _mm_set_epi32(static_cast<int>(state.h[4]), 0, 0, 0);
    const __m128i abcdBefore = abcd, eBefore = e0;
    __m128i msg[4];
    for (int i = 0; i < 4; ++i)
        msg[i] =
            _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i)), byteSwap);
    __m128i e1;
    // Rounds 0 to 11 start the message schedule.
    e0 = _mm_add_epi32(e0, msg[0]);
    e1 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0);
    e1 = _mm_sha1nexte_epu32(e1, msg[1]);
    e0 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 0);
    msg[0] = _mm_sha1msg1_epu32(msg[0], msg[1]);
    e0 = _mm_sha1nexte_epu32(e0, msg[2]);
    e1 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0);
    msg[1] = _mm_sha1msg1_epu32(msg[1], msg[2]);
    msg[0] = _mm_xor_si128(msg[0], msg[2]);
    // Four rounds from round 4g with function f, each also working the schedule on (the last
    // ones compute words nothing reads).
#define MD_SHA1_NI(g, f, e, next)                                                  \
    do {                                                                           \
        e = _mm_sha1nexte_epu32(e, msg[(g) % 4]);                                  \
        next = abcd;                                                               \
        msg[((g) + 1) % 4] = _mm_sha1msg2_epu32(msg[((g) + 1) % 4], msg[(g) % 4]); \
        abcd = _mm_sha1rnds4_epu32(abcd, e, f);                                    \
        msg[((g) + 3) % 4] = _mm_sha1msg1_epu32(msg[((g) + 3) % 4], msg[(g) % 4]); \
        msg[((g) + 2) % 4] = _mm_xor_si128(msg[((g) + 2) % 4], msg[(g) % 4]);      \
    } while (0)
    MD_SHA1_NI(3, 0, e1, e0);
    MD_SHA1_NI(4, 0, e0, e1);
    MD_SHA1_NI(5, 1, e1, e0);
    MD_SHA1_NI(6, 1, e0, e1);
    MD_SHA1_NI(7, 1, e1, e0);
    MD_SHA1_NI(8, 1, e0, e1);
    MD_SHA1_NI(9, 1, e1, e0);
    MD_SHA1_NI(10, 2, e0, e1);
    MD_SHA1_NI(11, 2, e1, e0);
    MD_SHA1_NI(12, 2, e0, e1);
    MD_SHA1_NI(13, 2, e1, e0);
    MD_SHA1_NI(14, 2, e0, e1);
    MD_SHA1_NI(15, 3, e1, e0);
    MD_SHA1_NI(16, 3, e0, e1);
    MD_SHA1_NI(17, 3, e1, e0);
    MD_SHA1_NI(18, 3, e0, e1);
    MD_SHA1_NI(19, 3, e1, e0);
#undef MD_SHA1_NI
    e0 = _mm_sha1nexte_epu32(e0, eBefore);
    abcd = _mm_shuffle_epi32(_mm_add_epi32(abcd, abcdBefore), 0x1B);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state.h), abcd);
    state.h[4] = static_cast<uint32_t>(_mm_extract_epi32(e0, 3));
}

bool HasShaInstructions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1) || !(c & bit_SSSE3)) return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
}
#endif

using CompressFn = void (*)(Sha1State&, const uint8_t*);

CompressFn CompressFor(CipherUnit unit) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool hardware = HasShaInstructions();
    if (unit == CipherUnit::Best && hardware) return &CompressShaNi;
#else
    (void)unit;
#endif
    return &CompressPortable;
}

// Pads and compresses the last `tailBytes` of a message of `totalBytes`, the rest of which is in `state`.
Digest Finish(CompressFn compress, Sha1State state, const uint8_t* tail, size_t tailBytes,
              uint64_t totalBytes) {
    uint8_t block[2 * kSha1Block] = {};
    std::memcpy(block, tail, tailBytes);
    block[tailBytes] = 0x80;
    const size_t blocks = tailBytes + 1 + 8 <= kSha1Block ? 1 : 2;
    const uint64_t bits = totalBytes * 8;
    for (int i = 0; i < 8; ++i) block[blocks * kSha1Block - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
    for (size_t i = 0; i < blocks; ++i) compress(state, block + i * kSha1Block);
    Digest out;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) out[4 * i + j] = static_cast<uint8_t>(state.h[i] >> (24 - 8 * j));
    return out;
}

// SHA-1 of the one block already compressed into `state` followed by `data`.
Digest HashAfter(CompressFn compress, const Sha1State& state, const uint8_t* data, size_t bytes) {
    Sha1State s = state;
    size_t whole = bytes / kSha1Block * kSha1Block;
    for (size_t at = 0; at < whole; at += kSha1Block) compress(s, data + at);
    return Finish(compress, s, data + whole, bytes - whole, kSha1Block + bytes);
}

// HMAC-SHA1 with the key's inner and outer pads compressed once, as PBKDF2 runs it thousands of times.
class HmacSha1 {
  public:
    HmacSha1(std::string_view key, CompressFn compress) : compress_(compress) {
        uint8_t padded[kSha1Block] = {};
        if (key.size() > kSha1Block) {
            Sha1State fresh;
            const auto* bytes = reinterpret_cast<const uint8_t*>(key.data());
            const size_t whole = key.size() / kSha1Block * kSha1Block;
            for (size_t at = 0; at < whole; at += kSha1Block) compress_(fresh, bytes + at);
            const Digest hashed = Finish(compress_, fresh, bytes + whole, key.size() - whole, key.size());
            std::memcpy(padded, hashed.data(), hashed.size());
        } else {
            std::memcpy(padded, key.data(), key.size());
        }
        uint8_t pad[kSha1Block];
        for (size_t i = 0; i < kSha1Block; ++i) pad[i] = padded[i] ^ 0x36;
        compress_(inner_, pad);
        for (size_t i = 0; i < kSha1Block; ++i) pad[i] = padded[i] ^ 0x5c;
        compress_(outer_, pad);
    }

    Digest Mac(const uint8_t* data, size_t bytes) const {
        const Digest inner = HashAfter(compress_, inner_, data, bytes);
        return MacOfDigest(inner);
    }

    // The outer hash of an inner digest, and PBKDF2's every step after its first: one block,
    // padded once, after the pad already compressed.
    Digest MacOfDigest(const Digest& digest) const { return Tail(outer_, digest); }
    Digest MacOfMac(const Digest& previous) const { return Tail(outer_, Tail(inner_, previous)); }

  private:
    // SHA-1 of one compressed block followed by a 20-byte digest.
    Digest Tail(const Sha1State& after, const Digest& digest) const {
        uint8_t block[kSha1Block] = {};
        std::memcpy(block, digest.data(), digest.size());
        block[digest.size()] = 0x80;
        constexpr uint64_t kBits = (kSha1Block + kSha1Digest) * 8;
        block[kSha1Block - 2] = static_cast<uint8_t>(kBits >> 8);
        block[kSha1Block - 1] = static_cast<uint8_t>(kBits);
        Sha1State s = after;
        compress_(s, block);
        Digest out;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 4; ++j) out[4 * i + j] = static_cast<uint8_t>(s.h[i] >> (24 - 8 * j));
        return out;
    }

    CompressFn compress_;
    Sha1State inner_, outer_;
};

}  // namespace

std::vector<uint8_t> Pbkdf2HmacSha1::Derive(std::string_view password, std::string_view salt, int iterations,
                                            size_t length, CipherUnit unit) {
    if (iterations < 1) throw std::runtime_error("PBKDF2 key derivation failed");
    const HmacSha1 prf(password, CompressFor(unit));
    std::vector<uint8_t> out;
    out.reserve(length);
    std::vector<uint8_t> first(salt.begin(), salt.end());
    first.resize(salt.size() + 4);
    for (uint32_t index = 1; out.size() < length; ++index) {
        // T_i = U_1 ^ ... ^ U_c, U_1 = PRF(salt || INT(i)), U_j = PRF(U_{j-1}).
        for (int i = 0; i < 4; ++i) first[salt.size() + i] = static_cast<uint8_t>(index >> (24 - 8 * i));
        Digest u = prf.Mac(first.data(), first.size());
        Digest t = u;
        for (int j = 1; j < iterations; ++j) {
            u = prf.MacOfMac(u);
            for (size_t k = 0; k < t.size(); ++k) t[k] ^= u[k];
        }
        const size_t take = std::min(t.size(), length - out.size());
        out.insert(out.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(take));
    }
    return out;
}
