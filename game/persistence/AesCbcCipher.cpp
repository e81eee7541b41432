#include "game/persistence/AesCbcCipher.h"

#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#endif

// AES (FIPS 197) with 32-bit table lookups, in the game itself rather than from a crypto
// library: the save cipher is all the game needs of one, and the library cost every start
// a few megabytes of memory and the time to load it. The NIST vectors and the files other
// tools write check it (tests/game/persistence/CipherPrimitivesTest.cpp, SaveInteropTest.cpp).

namespace {

using Bytes = std::vector<uint8_t>;
constexpr size_t kBlockSize = 16;
constexpr int kRounds = 14;  // AES-256
constexpr int kRoundKeyWords = 4 * (kRounds + 1);

constexpr uint8_t Times2(uint8_t x) {
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0));
}

constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b; b >>= 1, a = Times2(a))
        if (b & 1) product ^= a;
    return product;
}

constexpr uint8_t RotateLeft8(uint8_t x, int n) {
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

constexpr uint32_t RotateRight(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

constexpr uint32_t Word(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return (uint32_t{a} << 24) | (uint32_t{b} << 16) | (uint32_t{c} << 8) | d;
}

struct Tables {
    uint8_t sbox[256]{};
    uint8_t inverseSbox[256]{};
    uint32_t encrypt[256]{};  // SubBytes and MixColumns of one byte, as its column
    uint32_t decrypt[256]{};  // InvSubBytes and InvMixColumns of one byte, as its column
};

// The S-box from the multiplicative inverse in GF(2^8) and the affine map, walking the field
// by powers of 3 (and its inverse by powers of 3^-1).
constexpr Tables MakeTables() {
    Tables t;
    uint8_t p = 1, q = 1;
    do {
        p = static_cast<uint8_t>(p ^ Times2(p));  // p * 3
        q = static_cast<uint8_t>(q ^ (q << 1));   // q / 3
        q = static_cast<uint8_t>(q ^ (q << 2));
        q = static_cast<uint8_t>(q ^ (q << 4));
        if (q & 0x80) q ^= 0x09;
        const uint8_t s = q ^ RotateLeft8(q, 1) ^ RotateLeft8(q, 2) ^ RotateLeft8(q, 3) ^ RotateLeft8(q, 4);
        t.sbox[p] = s ^ 0x63;
    } while (p != 1);
    t.sbox[0] = 0x63;
    for (int x = 0; x < 256; ++x) t.inverseSbox[t.sbox[x]] = static_cast<uint8_t>(x);
    for (int x = 0; x < 256; ++x) {
        const uint8_t s = t.sbox[x];
        t.encrypt[x] = Word(Times2(s), s, s, Times2(s) ^ s);
        const uint8_t i = t.inverseSbox[x];
        t.decrypt[x] = Word(Multiply(i, 0x0e), Multiply(i, 0x09), Multiply(i, 0x0d), Multiply(i, 0x0b));
    }
    return t;
}

constexpr Tables kTables = MakeTables();

uint32_t SubWord(uint32_t w) {
    const uint8_t* s = kTables.sbox;
    return Word(s[w >> 24], s[(w >> 16) & 0xff], s[(w >> 8) & 0xff], s[w & 0xff]);
}

uint32_t InverseMixColumn(uint32_t w) {
    const uint32_t* d = kTables.decrypt;
    const uint8_t* s = kTables.sbox;  // the decrypt table's InvSubBytes undone first
    return d[s[w >> 24]] ^ RotateRight(d[s[(w >> 16) & 0xff]], 8) ^ RotateRight(d[s[(w >> 8) & 0xff]], 16) ^
           RotateRight(d[s[w & 0xff]], 24);
}

struct Schedule {
    uint32_t words[kRoundKeyWords];
};

Schedule EncryptionSchedule(const AesCbcCipher::Key& key) {
    Schedule k{};
    for (int i = 0; i < 8; ++i) k.words[i] = Word(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);
    uint8_t rcon = 1;
    for (int i = 8; i < kRoundKeyWords; ++i) {
        uint32_t temp = k.words[i - 1];
        if (i % 8 == 0) {
            temp = SubWord(RotateRight(temp, 24)) ^ (uint32_t{rcon} << 24);
            rcon = Times2(rcon);
        } else if (i % 8 == 4) {
            temp = SubWord(temp);
        }
        k.words[i] = k.words[i - 8] ^ temp;
    }
    return k;
}

// The equivalent inverse cipher's keys: rounds in reverse, the inner ones through InvMixColumns.
Schedule DecryptionSchedule(const Schedule& e) {
    Schedule d{};
    for (int round = 0; round <= kRounds; ++round)
        for (int c = 0; c < 4; ++c) {
            const uint32_t w = e.words[4 * (kRounds - round) + c];
            d.words[4 * round + c] = round == 0 || round == kRounds ? w : InverseMixColumn(w);
        }
    return d;
}

void Load(const uint8_t* in, uint32_t s[4]) {
    for (int c = 0; c < 4; ++c) s[c] = Word(in[4 * c], in[4 * c + 1], in[4 * c + 2], in[4 * c + 3]);
}

void Store(const uint32_t s[4], uint8_t* out) {
    for (int c = 0; c < 4; ++c) {
        out[4 * c] = static_cast<uint8_t>(s[c] >> 24);
        out[4 * c + 1] = static_cast<uint8_t>(s[c] >> 16);
        out[4 * c + 2] = static_cast<uint8_t>(s[c] >> 8);
        out[4 * c + 3] = static_cast<uint8_t>(s[c]);
    }
}

// The rounds over one block, the encryption's or (`inverse`) the decryption's: column c takes
// row r's byte from column c + r (the encryption's ShiftRows) or c - r (the decryption's),
// through the round's table, then the round key; the last round through the S-box alone.
template <bool inverse>
void Rounds(const Schedule& k, const uint8_t in[kBlockSize], uint8_t out[kBlockSize]) {
    const uint32_t* table = inverse ? kTables.decrypt : kTables.encrypt;
    const uint8_t* box = inverse ? kTables.inverseSbox : kTables.sbox;
    constexpr int kRow1 = inverse ? 3 : 1, kRow3 = inverse ? 1 : 3;
    const uint32_t* rk = k.words;
    uint32_t s[4], t[4];
    Load(in, s);
    for (int c = 0; c < 4; ++c) s[c] ^= rk[c];
    for (int round = 1; round < kRounds; ++round) {
        rk += 4;
        for (int c = 0; c < 4; ++c)
            t[c] = table[s[c] >> 24] ^ RotateRight(table[(s[(c + kRow1) % 4] >> 16) & 0xff], 8) ^
                   RotateRight(table[(s[(c + 2) % 4] >> 8) & 0xff], 16) ^
                   RotateRight(table[s[(c + kRow3) % 4] & 0xff], 24) ^ rk[c];
        for (int c = 0; c < 4; ++c) s[c] = t[c];
    }
    rk += 4;
    for (int c = 0; c < 4; ++c)
        t[c] = Word(box[s[c] >> 24], box[(s[(c + kRow1) % 4] >> 16) & 0xff],
                    box[(s[(c + 2) % 4] >> 8) & 0xff], box[s[(c + kRow3) % 4] & 0xff]) ^
               rk[c];
    Store(t, out);
}

// A cipher over one key: the rounds either in the portable code above or with the x86 AES
// instructions (a twentieth of the time), from the same key schedule.
class BlockCipher {
  public:
    BlockCipher(const AesCbcCipher::Key& key, bool decrypting, CipherUnit unit)
        : encryption_(EncryptionSchedule(key)) {
        if (decrypting) decryption_ = DecryptionSchedule(encryption_);
#if defined(__x86_64__) || defined(__i386__)
        static const bool hardware = HasAesInstructions();
        hardware_ = unit == CipherUnit::Best && hardware;
        if (hardware_) LoadHardwareKeys(decrypting);
#else
        (void)unit;
#endif
    }

    void Encrypt(const uint8_t in[kBlockSize], uint8_t out[kBlockSize]) const {
#if defined(__x86_64__) || defined(__i386__)
        if (hardware_) return EncryptHardware(in, out);
#endif
        Rounds<false>(encryption_, in, out);
    }

    void Decrypt(const uint8_t in[kBlockSize], uint8_t out[kBlockSize]) const {
#if defined(__x86_64__) || defined(__i386__)
        if (hardware_) return DecryptHardware(in, out);
#endif
        Rounds<true>(decryption_, in, out);
    }

  private:
#if defined(__x86_64__) || defined(__i386__)
    static bool HasAesInstructions() {
        unsigned a = 0, b = 0, c = 0, d = 0;
        return __get_cpuid(1, &a, &b, &c, &d) && (c & bit_AES) && (d & bit_SSE2);
    }

    // The round keys as the instructions take them: each round's sixteen bytes in order; the
    // decryption's inner rounds through InvMixColumns, as in the portable schedule.
    __attribute__((target("aes,sse2"))) void LoadHardwareKeys(bool decrypting) {
        for (int round = 0; round <= kRounds; ++round) {
            uint8_t bytes[kBlockSize];
            Store(encryption_.words + 4 * round, bytes);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(keys_[round]),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
        }
        if (!decrypting) return;
        for (int round = 0; round <= kRounds; ++round) {
            const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys_[kRounds - round]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(inverseKeys_[round]),
                             round == 0 || round == kRounds ? k : _mm_aesimc_si128(k));
        }
    }

    __attribute__((target("aes,sse2"))) void EncryptHardware(const uint8_t in[kBlockSize],
                                                             uint8_t out[kBlockSize]) const {
        __m128i x = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), LoadKey(keys_[0]));
        for (int round = 1; round < kRounds; ++round) x = _mm_aesenc_si128(x, LoadKey(keys_[round]));
        x = _mm_aesenclast_si128(x, LoadKey(keys_[kRounds]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x);
    }

    __attribute__((target("aes,sse2"))) void DecryptHardware(const uint8_t in[kBlockSize],
                                                             uint8_t out[kBlockSize]) const {
        __m128i x =
            _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), LoadKey(inverseKeys_[0]));
        for (int round = 1; round < kRounds; ++round) x = _mm_aesdec_si128(x, LoadKey(inverseKeys_[round]));
        x = _mm_aesdeclast_si128(x, LoadKey(inverseKeys_[kRounds]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x);
    }

    __attribute__((target("sse2"))) static __m128i LoadKey(const uint8_t bytes[kBlockSize]) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    }

    bool hardware_ = false;
    uint8_t keys_[kRounds + 1][kBlockSize]{};
    uint8_t inverseKeys_[kRounds + 1][kBlockSize]{};
#endif
    Schedule encryption_;
    Schedule decryption_{};
};

}  // namespace

Bytes AesCbcCipher::Encrypt(const Bytes& clear, const Key& key, const Iv& iv, CipherUnit unit) {
    const BlockCipher cipher(key, false, unit);
    // PKCS#7: 1 to 16 bytes, each holding the count; a whole block when the text fills its last.
    const size_t padding = kBlockSize - clear.size() % kBlockSize;
    Bytes out(clear);
    out.insert(out.end(), padding, static_cast<uint8_t>(padding));
    uint8_t chain[kBlockSize];
    std::copy(iv.begin(), iv.end(), chain);
    for (size_t at = 0; at < out.size(); at += kBlockSize) {
        for (size_t i = 0; i < kBlockSize; ++i) chain[i] ^= out[at + i];
        cipher.Encrypt(chain, chain);
        std::copy(chain, chain + kBlockSize, out.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return out;
}

CodecResult<Bytes> AesCbcCipher::Decrypt(const Bytes& cipher, const Key& key, const Iv& iv, CipherUnit unit) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return CodecResult<Bytes>::Fail("cipher text of " + std::to_string(cipher.size()) +
                                        " bytes is not a whole number of 16-byte blocks");
    }
    const BlockCipher blocks(key, true, unit);
    Bytes out(cipher.size());
    const uint8_t* previous = iv.data();
    for (size_t at = 0; at < cipher.size(); at += kBlockSize) {
        uint8_t block[kBlockSize];
        blocks.Decrypt(cipher.data() + at, block);
        for (size_t i = 0; i < kBlockSize; ++i) out[at + i] = block[i] ^ previous[i];
        previous = cipher.data() + at;
    }
    const size_t padding = out.back();
    bool padded = padding >= 1 && padding <= kBlockSize;
    for (size_t i = 0; padded && i < padding; ++i) padded = out[out.size() - 1 - i] == padding;
    if (!padded) {
        return CodecResult<Bytes>::Fail(
            "bad padding after deciphering (wrong password or salt, or damaged data)");
    }
    out.resize(out.size() - padding);
    return CodecResult<Bytes>::Ok(std::move(out));
}
