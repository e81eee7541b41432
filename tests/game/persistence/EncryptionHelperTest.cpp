/*
 * Checks the encryption of save text against a fixed pair of clear and cipher text made by outside
 * tools, so a change to key derivation, text encoding or padding shows even when encrypting and
 * decrypting still agree with each other. The same pair is then altered in several ways to see
 * which step of decryption reports the error. Except where the build settings are tested, calls
 * pass the test secret explicitly.
 */
#include "game/persistence/EncryptionHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/BuildSettings.h"
#include "tests/game/persistence/TestSecret.h"
#include "tests/support/CaseNames.h"

namespace {

// Made with python3 hashlib.pbkdf2_hmac and `openssl enc -aes-256-cbc` from the
// UTF-16LE bytes of kGoldenJson, with the test secret.
constexpr std::string_view kGoldenJson = "{\n    \"name\": \"Dragon \xc3\xa9 \xf0\x9f\x90\x89\"\n}";
// The clear text is 29 UTF-16 units, or 58 bytes; 6 bytes of padding make four 16-byte blocks, and
// 64 bytes give 88 Base64 characters.
constexpr std::string_view kGoldenCipherText =
    "pTVQpEH7+Yi8OQPpp9a1ifL4meY3Ul8y/FCF+CzErTXASZFtFxvaW7je4ZYLYdIU+M3vzQPSRE9LCTMutQC/AQ==";

TEST(EncryptionHelper, KeyAndIvAreOneDerivedStream) {
    const auto keyAndIv = EncryptionHelper::DeriveKeyAndIv(TestSecret());
    // From `openssl kdf -keylen 48 -kdfopt digest:SHA1 ... -kdfopt iter:1000 PBKDF2`.
    EXPECT_EQ(keyAndIv.key[0], 0xEC);
    // Bytes 0 to 31 of the 48-byte stream are the key and bytes 32 to 47 the IV, so these checks
    // sit on both sides of the split.
    EXPECT_EQ(keyAndIv.key[31], 0xC9);
    EXPECT_EQ(keyAndIv.iv[0], 0x01);
    EXPECT_EQ(keyAndIv.iv[15], 0x40);
}

TEST(EncryptionHelper, MatchesTextMadeByIndependentTools) {
    EXPECT_EQ(EncryptionHelper::Encrypt(kGoldenJson, TestSecret()), kGoldenCipherText);
    auto clear = EncryptionHelper::Decrypt(kGoldenCipherText, TestSecret());
    ASSERT_TRUE(clear) << clear.error();
    EXPECT_EQ(clear.value(), kGoldenJson);
}

TEST(EncryptionHelper, ReadsSpacesAsPlus) {
    std::string mangled(kGoldenCipherText);
    std::replace(mangled.begin(), mangled.end(), '+', ' ');
    // Without a plus sign in the sample, the replacement would do nothing and the test would prove
    // nothing.
    ASSERT_NE(mangled, kGoldenCipherText);
    EXPECT_EQ(EncryptionHelper::Decrypt(mangled, TestSecret()).value(), kGoldenJson);
}

TEST(EncryptionHelper, RoundTripsEmptyAndLongText) {
    // Empty text still encrypts to a block of padding, unlike empty cipher text, which is an error
    // below. The long text ends in a three-byte character, so a lost tail would show.
    for (const std::string& text : {std::string(), std::string(20000, 'x') + "\xe9\xbe\x99"}) {
        EXPECT_EQ(
            EncryptionHelper::Decrypt(EncryptionHelper::Encrypt(text, TestSecret()), TestSecret()).value(),
            text);
    }
}

TEST(EncryptionHelper, DefaultsToTheBuildSettings) {
    const SaveSecret build{buildsettings::kSavePassword, buildsettings::kSaveSalt};
    const std::string cipher = EncryptionHelper::Encrypt(kGoldenJson);
    EXPECT_EQ(cipher, EncryptionHelper::Encrypt(kGoldenJson, build));
    EXPECT_EQ(EncryptionHelper::Decrypt(cipher).value(), kGoldenJson);
}

struct CorruptCase {
    const char* name;
    std::string text;
    const char* errorFragment;
};

void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

std::string FlipLastBlock(std::string text) {
    // The last four characters are "AQ==", so this turns the final cipher byte from 0x01 into
    // 0x05. The length stays valid and only the padding check can notice.
    text[text.size() - 4] = text[text.size() - 4] == 'A' ? 'B' : 'A';
    return text;
}

class EncryptionHelperCorrupt : public testing::TestWithParam<CorruptCase> {};

TEST_P(EncryptionHelperCorrupt, GivesAnErrorNamingTheStep) {
    auto clear = EncryptionHelper::Decrypt(GetParam().text, TestSecret());
    ASSERT_FALSE(clear);
    EXPECT_NE(clear.error().find(GetParam().errorFragment), std::string::npos) << clear.error();
}

// The inputs fail at successive steps. "QUJD" is valid Base64 but decodes to 3 bytes. The 64
// characters of Truncated decode to 48 bytes, three whole blocks, yet the last clear byte is then
// 0x00, the high half of a UTF-16 space, which is no valid padding length.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EncryptionHelperCorrupt,
    testing::Values(CorruptCase{"NotBase64", "{\"plain\": true}", "not Base64"},
                    CorruptCase{"Empty", "", "whole number of 16-byte blocks"},
                    CorruptCase{"PartialBlock", "QUJD", "whole number of 16-byte blocks"},
                    CorruptCase{"DamagedLastBlock", FlipLastBlock(std::string(kGoldenCipherText)), "padding"},
                    CorruptCase{"Truncated", std::string(kGoldenCipherText.substr(0, 64)), "padding"}),
    CaseNames::ByField(&CorruptCase::name));

TEST(EncryptionHelper, WrongSaltIsAnError) {
    const std::string otherSalt = std::string(kTestSalt.substr(0, 12)) + "Q";
    EXPECT_FALSE(EncryptionHelper::Decrypt(kGoldenCipherText, {kTestPassword, otherSalt}));
}

}  // namespace
