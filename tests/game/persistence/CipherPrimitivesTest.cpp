/*
 * Checks key derivation and AES-256 in CBC mode against published vectors, then checks that the
 * default unit and the portable one agree. The published vectors pin the absolute result; the
 * loops over many lengths compare the units where no vector exists. Both primitives are
 * deterministic, so outputs can be compared byte for byte. Derive throws on a bad iteration count,
 * while Decrypt returns an error that the caller has to look at.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "game/persistence/AesCbcCipher.h"
#include "game/persistence/Pbkdf2HmacSha1.h"
#include "tests/support/CaseNames.h"

namespace {

// Gives two lower-case digits per byte, the form the expected strings use. The buffer has room for
// both digits and the closing NUL, and %02x keeps the leading zero of bytes below 16.
std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    char pair[3];
    for (uint8_t b : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        out += pair;
    }
    return out;
}

// Reads N pairs of digits and ignores whatever follows them. A string that lacks a whole pair
// makes substr or stoi throw.
template <size_t N>
std::array<uint8_t, N> FromHex(std::string_view hex) {
    std::array<uint8_t, N> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] = static_cast<uint8_t>(std::stoi(std::string(hex.substr(2 * i, 2)), nullptr, 16));
    return out;
}

struct Pbkdf2Vector {
    const char* name;
    // A view carries its own length, so a password or salt with a NUL inside stays whole. Such a
    // literal needs the sv suffix, because a plain one would end at the NUL.
    std::string_view password;
    std::string_view salt;
    int iterations;
    const char* derivedHex;
};

void PrintTo(const Pbkdf2Vector& c, std::ostream* out) {
    *out << c.name;
}

class Pbkdf2Rfc6070 : public testing::TestWithParam<Pbkdf2Vector> {};

TEST_P(Pbkdf2Rfc6070, MatchesPublishedOutput) {
    const auto& v = GetParam();
    // The expected text sets how many bytes to ask for: 50 digits ask for 25 bytes, which is more
    // than one 20-byte SHA-1 output and so needs a second block.
    const size_t length = std::string_view(v.derivedHex).size() / 2;
    EXPECT_EQ(Hex(Pbkdf2HmacSha1::Derive(v.password, v.salt, v.iterations, length)), v.derivedHex);
    // The portable SHA-1 as well as the processor's (where this machine has the instructions).
    EXPECT_EQ(Hex(Pbkdf2HmacSha1::Derive(v.password, v.salt, v.iterations, length, CipherUnit::Portable)),
              v.derivedHex);
}

using namespace std::string_view_literals;
INSTANTIATE_TEST_SUITE_P(
    Vectors, Pbkdf2Rfc6070,
    testing::Values(
        Pbkdf2Vector{"OneIteration", "password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        Pbkdf2Vector{"TwoIterations", "password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        Pbkdf2Vector{"ManyIterations", "password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        Pbkdf2Vector{"LongPasswordAndSalt", "passwordPASSWORDpassword",
                     "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
                     "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        Pbkdf2Vector{"NulCharacters", "pass\0word"sv, "sa\0lt"sv, 4096, "56fa6aa75548099dcc37d7f03425e0c3"}),
    CaseNames::ByField(&Pbkdf2Vector::name));

// Keys longer than a SHA-1 block are hashed first (RFC 2104); both units agree on every length.
TEST(Pbkdf2HmacSha1, BothUnitsAgreeOnEveryPasswordAndSaltLength) {
    std::string password, salt;
    // Both strings grow before the call, so lengths run from 1 to 150 and pass the 64-byte block
    // of SHA-1. The 48 bytes asked for take three SHA-1 outputs, the last one cut short.
    for (int n = 0; n < 150; ++n) {
        password += static_cast<char>('a' + n % 26);
        salt += static_cast<char>(n * 7);
        EXPECT_EQ(Pbkdf2HmacSha1::Derive(password, salt, 3, 48),
                  Pbkdf2HmacSha1::Derive(password, salt, 3, 48, CipherUnit::Portable))
            << n;
    }
}

TEST(Pbkdf2HmacSha1, RefusesFewerThanOneIteration) {
    EXPECT_THROW(Pbkdf2HmacSha1::Derive("pw", "salt", 0, 20), std::runtime_error);
}

// PBKDF2 builds its output from numbered 20-byte blocks, so the length asked for only decides
// where the stream is cut. Here 32 bytes are one block and 12 bytes of the next.
TEST(Pbkdf2HmacSha1, LongerOutputContinuesTheSameStream) {
    const auto key = Pbkdf2HmacSha1::Derive("pw", "salt", 1000, 32);
    const auto stream = Pbkdf2HmacSha1::Derive("pw", "salt", 1000, 48);
    EXPECT_TRUE(std::equal(key.begin(), key.end(), stream.begin()));
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt), first two blocks; PKCS#7 then adds a full padding block.
const auto kNistKey = FromHex<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const auto kNistIv = FromHex<16>("000102030405060708090a0b0c0d0e0f");
const auto kNistClear = FromHex<32>("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");

TEST(AesCbcCipher, MatchesNistVectorAndAddsAPaddingBlock) {
    const std::vector<uint8_t> clear(kNistClear.begin(), kNistClear.end());
    const auto cipher = AesCbcCipher::Encrypt(clear, kNistKey, kNistIv);
    // 32 bytes of text fill two blocks exactly, so the padding takes a third one. Only the first
    // 32 bytes can be compared with the vector, which has no padding.
    ASSERT_EQ(cipher.size(), 48u);
    EXPECT_EQ(Hex(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 32)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(AesCbcCipher::Decrypt(cipher, kNistKey, kNistIv).value(), clear);
}

// The portable rounds, which a processor without the AES instructions runs, on their own.
TEST(AesCbcCipher, PortableUnitMatchesTheNistVectorAndRefusesBadPadding) {
    const std::vector<uint8_t> clear(kNistClear.begin(), kNistClear.end());
    const auto cipher = AesCbcCipher::Encrypt(clear, kNistKey, kNistIv, CipherUnit::Portable);
    EXPECT_EQ(Hex(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 32)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(AesCbcCipher::Decrypt(cipher, kNistKey, kNistIv, CipherUnit::Portable).value(), clear);
    auto otherKey = kNistKey;
    // One changed key bit garbles the last block, and the padding check notices it. The inputs are
    // fixed, so the outcome is the same on each run.
    otherKey[0] ^= 1;
    auto wrong = AesCbcCipher::Decrypt(cipher, otherKey, kNistIv, CipherUnit::Portable);
    ASSERT_FALSE(wrong);
    EXPECT_NE(wrong.error().find("padding"), std::string::npos);
}

// Every length of text up to a few blocks: both units write the same bytes and read each other's.
TEST(AesCbcCipher, UnitsReadWhatTheOtherWrote) {
    // Grows by one byte at the end of each round, so n is also the length under test, from 0 to
    // 69. That covers full blocks at 16, 32, 48 and 64 bytes.
    std::vector<uint8_t> clear;
    for (int n = 0; n < 70; ++n) {
        const auto best = AesCbcCipher::Encrypt(clear, kNistKey, kNistIv);
        EXPECT_EQ(best, AesCbcCipher::Encrypt(clear, kNistKey, kNistIv, CipherUnit::Portable)) << n;
        EXPECT_EQ(AesCbcCipher::Decrypt(best, kNistKey, kNistIv, CipherUnit::Portable).value(), clear) << n;
        clear.push_back(static_cast<uint8_t>(n * 37));
    }
}

// Padding is added even when there is no text, so decryption can tell an empty text from missing
// data.
TEST(AesCbcCipher, EmptyTextIsOneBlockOfPadding) {
    const auto cipher = AesCbcCipher::Encrypt({}, kNistKey, kNistIv);
    EXPECT_EQ(cipher.size(), 16u);
    EXPECT_TRUE(AesCbcCipher::Decrypt(cipher, kNistKey, kNistIv).value().empty());
}

TEST(AesCbcCipher, RejectsPartialBlocksAndBadPadding) {
    const auto cipher = AesCbcCipher::Encrypt({1, 2, 3}, kNistKey, kNistIv);
    // No input at all is an error, since even an empty text has a padding block. The next check
    // drops one byte of 16 and leaves a partial block.
    EXPECT_FALSE(AesCbcCipher::Decrypt({}, kNistKey, kNistIv));
    EXPECT_FALSE(
        AesCbcCipher::Decrypt(std::vector<uint8_t>(cipher.begin(), cipher.end() - 1), kNistKey, kNistIv));
    auto otherKey = kNistKey;
    otherKey[0] ^= 1;
    auto wrong = AesCbcCipher::Decrypt(cipher, otherKey, kNistIv);
    ASSERT_FALSE(wrong);
    EXPECT_NE(wrong.error().find("padding"), std::string::npos);
}

}  // namespace
