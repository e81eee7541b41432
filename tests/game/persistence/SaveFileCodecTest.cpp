/*
 * Checks how JSON text becomes the content of a save file and back, for three kinds of file. Game
 * and challenge data are only enciphered, while level data is compressed first and then
 * enciphered, so decoding has to undo the steps in reverse. When the kind is not known, it can be
 * found from the content or from the file name. Content alone cannot tell game data from challenge
 * data, because both have the same form.
 */
#include "game/persistence/SaveFileCodec.h"

#include <gtest/gtest.h>

#include "game/persistence/StringCompressor.h"
#include "tests/game/persistence/TestSecret.h"
#include "tests/support/CaseNames.h"

namespace {

using CompressString::StringCompressor;

constexpr std::string_view kJson = "{\n    \"levelData\": {\n        \"keys\": [\"Main\"]\n    }\n}";

TEST(SaveFileCodec, GameAndChallengeDataAreTheCipherAlone) {
    for (SaveFileKind kind : {SaveFileKind::GameData, SaveFileKind::ChallengeData}) {
        const std::string file = SaveFileCodec::Encode(kind, kJson, TestSecret());
        // The comparison relies on Encrypt giving the same text for the same input and secret.
        EXPECT_EQ(file, EncryptionHelper::Encrypt(kJson, TestSecret()));
        EXPECT_EQ(SaveFileCodec::Decode(kind, file, TestSecret()).value(), kJson);
    }
}

TEST(SaveFileCodec, LevelDataIsCompressedThenEnciphered) {
    const std::string file = SaveFileCodec::Encode(SaveFileKind::LevelData, kJson, TestSecret());
    EXPECT_EQ(file, EncryptionHelper::Encrypt(StringCompressor::CompressString(kJson), TestSecret()));
    // Undoing the layers one at a time proves their order: the deciphered text must be something
    // the decompressor accepts.
    const std::string inner = EncryptionHelper::Decrypt(file, TestSecret()).value();
    EXPECT_EQ(StringCompressor::DecompressString(inner).value(), kJson);
    EXPECT_EQ(SaveFileCodec::Decode(SaveFileKind::LevelData, file, TestSecret()).value(), kJson);
}

TEST(SaveFileCodec, DecodingWithTheWrongKindIsAnErrorOrTheInnerText) {
    const std::string game = SaveFileCodec::Encode(SaveFileKind::GameData, kJson, TestSecret());
    EXPECT_FALSE(SaveFileCodec::Decode(SaveFileKind::LevelData, game, TestSecret()));  // JSON is not Base64
    const std::string level = SaveFileCodec::Encode(SaveFileKind::LevelData, kJson, TestSecret());
    // The other way round there is no error, since deciphering succeeds. The result is the still
    // compressed text, so success alone does not prove that the kind was right.
    EXPECT_NE(SaveFileCodec::Decode(SaveFileKind::GameData, level, TestSecret()).value(), kJson);
}

TEST(SaveFileCodec, DetectsCompressionFromTheContent) {
    const std::string level = SaveFileCodec::Encode(SaveFileKind::LevelData, kJson, TestSecret());
    const std::string challenge = SaveFileCodec::Encode(SaveFileKind::ChallengeData, kJson, TestSecret());

    auto fromLevel = SaveFileCodec::DecodeDetectingKind(level, std::nullopt, TestSecret());
    ASSERT_TRUE(fromLevel) << fromLevel.error();
    EXPECT_EQ(fromLevel.value().kind, SaveFileKind::LevelData);
    EXPECT_EQ(fromLevel.value().json, kJson);

    // Without a hint, content that is not compressed is reported as GameData, even though this
    // file was encoded as challenge data. Passing the expected kind, as in the next check, settles
    // it.
    EXPECT_EQ(SaveFileCodec::DecodeDetectingKind(challenge, std::nullopt, TestSecret()).value().kind,
              SaveFileKind::GameData);
    EXPECT_EQ(
        SaveFileCodec::DecodeDetectingKind(challenge, SaveFileKind::ChallengeData, TestSecret()).value().kind,
        SaveFileKind::ChallengeData);
    EXPECT_FALSE(SaveFileCodec::DecodeDetectingKind("garbage!", std::nullopt, TestSecret()));
}

TEST(SaveFileCodec, DeciphersLevelDataWhosePlusSignsBecameSpaces) {
    std::string file =
        SaveFileCodec::Encode(SaveFileKind::LevelData, std::string(3000, 'z') + "0123", TestSecret());
    // Without a plus sign in the file the replacement below would change nothing and the test
    // would prove nothing.
    ASSERT_NE(file.find('+'), std::string::npos);
    std::replace(file.begin(), file.end(), '+', ' ');
    EXPECT_TRUE(SaveFileCodec::Decode(SaveFileKind::LevelData, file, TestSecret()));
}

struct NameCase {
    const char* path;
    std::optional<SaveFileKind> kind;
};

// GoogleTest finds this overload by the argument's namespace and uses it to print a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.path;
}

class SaveFileCodecNames : public testing::TestWithParam<NameCase> {};

TEST_P(SaveFileCodecNames, TellsTheKindFromTheFileName) {
    EXPECT_EQ(SaveFileCodec::KindFromFileName(GetParam().path), GetParam().kind) << GetParam().path;
}

// Folders and a trailing ".temp" are ignored. The game and challenge names may carry a suffix
// before ".txt", but the match starts at the beginning of the name, so "savedata.txt" has no kind.
// LevelData has no extension, and adding one makes it unknown.
INSTANTIATE_TEST_SUITE_P(Paths, SaveFileCodecNames,
                         testing::Values(NameCase{"data.txt", SaveFileKind::GameData},
                                         NameCase{"/home/p/.local/data_A2.txt", SaveFileKind::GameData},
                                         NameCase{"data.txt.temp", SaveFileKind::GameData},
                                         NameCase{"LevelData", SaveFileKind::LevelData},
                                         NameCase{"saves/LevelData.temp", SaveFileKind::LevelData},
                                         NameCase{"challengedata.txt", SaveFileKind::ChallengeData},
                                         NameCase{"challengedataX.txt", SaveFileKind::ChallengeData},
                                         NameCase{"LevelData.txt", std::nullopt},
                                         NameCase{"data.json", std::nullopt},
                                         NameCase{"notes.txt", std::nullopt},
                                         NameCase{"savedata.txt", std::nullopt}),
                         CaseNames::ByField(&NameCase::path));

TEST(SaveFileCodec, KindNamesRoundTrip) {
    for (SaveFileKind kind : {SaveFileKind::GameData, SaveFileKind::LevelData, SaveFileKind::ChallengeData}) {
        EXPECT_EQ(SaveFileCodec::KindFromName(SaveFileCodec::NameOf(kind)), kind);
    }
    // Names must match in full; a shortened one gives no kind.
    EXPECT_EQ(SaveFileCodec::KindFromName("Level"), std::nullopt);
}

}  // namespace
