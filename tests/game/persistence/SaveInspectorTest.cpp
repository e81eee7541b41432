/*
 * Checks both directions of the save inspector: DecodeSave turns a stored save back into JSON,
 * while EncodeSave and EncodeSaveToFile turn JSON into a save. SaveAs plants files through
 * SaveFileCodec with the test secret, so the inspector must be handed the same secret to open
 * them. The exit code tells success, bad data and usage errors apart, the output carries the text
 * and the message explains the outcome. Encoded results are checked by decoding them again, so the
 * tests compare JSON and not stored bytes.
 */
#include "game/persistence/SaveInspector.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/persistence/SaveFileCodec.h"
#include "tests/game/persistence/TestSecret.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::string_view kJson = "{\n    \"currCurrency\": 12.5,\n    \"level\": 3\n}";

class SaveInspectorTest : public testing::Test {
  protected:
    // The name and the kind are independent, so a test can store one kind under a name that
    // belongs to another.
    std::filesystem::path SaveAs(const std::string& name, SaveFileKind kind) {
        const auto path = dir_ / name;
        TempFolder::Write(path, SaveFileCodec::Encode(kind, kJson, TestSecret()));
        return path;
    }

    TempFolder dir_;
};

struct KindCase {
    const char* fileName;
    SaveFileKind kind;
    const char* description;
};

// GoogleTest finds this overload through the argument's namespace and prints the file name for a
// failing case instead of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.fileName;
}

class SaveInspectorDecode : public SaveInspectorTest, public testing::WithParamInterface<KindCase> {};

TEST_P(SaveInspectorDecode, ShowsTheJsonOfEachKind) {
    const auto path = SaveAs(GetParam().fileName, GetParam().kind);
    const InspectorResult result = SaveInspector::DecodeSave(path, TestSecret());
    EXPECT_EQ(result.exitCode, SaveInspector::kExitOk) << result.message;
    EXPECT_EQ(result.output, kJson);
    // The message has to name the kind that was found. It is searched for a fragment, so its other
    // wording may change freely.
    EXPECT_NE(result.message.find(GetParam().description), std::string::npos) << result.message;
}

// The first three names belong to their kinds. The last, copy-of-save, says nothing about the
// kind, so that case passes if the kind is found from the content.
INSTANTIATE_TEST_SUITE_P(Kinds, SaveInspectorDecode,
                         testing::Values(KindCase{"data.txt", SaveFileKind::GameData, "game data"},
                                         KindCase{"LevelData", SaveFileKind::LevelData, "level data"},
                                         KindCase{"challengedata.txt", SaveFileKind::ChallengeData,
                                                  "challenge data"},
                                         KindCase{"copy-of-save", SaveFileKind::LevelData, "level data"}),
                         CaseNames::ByField(&KindCase::fileName));

TEST_F(SaveInspectorTest, TrustsTheContentOverAMisleadingName) {
    // The name stands for game data but the content is level data. Decoding must succeed with the
    // real kind and mention the mismatch in the message, not treat it as an error.
    const auto path = SaveAs("data.txt", SaveFileKind::LevelData);
    const InspectorResult result = SaveInspector::DecodeSave(path, TestSecret());
    EXPECT_EQ(result.exitCode, SaveInspector::kExitOk);
    EXPECT_EQ(result.output, kJson);
    EXPECT_NE(result.message.find("its name says"), std::string::npos);
}

TEST_F(SaveInspectorTest, ShowsAPlainJsonFirstRunFileAsItStands) {
    // Written without the codec, so there is no cipher layer to remove and the text must come back
    // unchanged.
    TempFolder::Write(dir_ / "data.txt", std::string(kJson));
    const InspectorResult result = SaveInspector::DecodeSave(dir_ / "data.txt", TestSecret());
    EXPECT_EQ(result.exitCode, SaveInspector::kExitOk);
    EXPECT_EQ(result.output, kJson);
    EXPECT_NE(result.message.find("plain JSON"), std::string::npos);
}

TEST_F(SaveInspectorTest, ReportsDamagedAndMissingFiles) {
    // This text is not JSON and does not decode to a save under the test secret. The output must
    // stay empty so that a caller cannot take half-decoded bytes for a result.
    TempFolder::Write(dir_ / "data.txt", "Zm9vYmFy");
    const InspectorResult damaged = SaveInspector::DecodeSave(dir_ / "data.txt", TestSecret());
    EXPECT_EQ(damaged.exitCode, SaveInspector::kExitBadData);
    EXPECT_TRUE(damaged.output.empty());
    EXPECT_NE(damaged.message.find("data.txt"), std::string::npos);

    const InspectorResult wrongKey = SaveInspector::DecodeSave(SaveAs("LevelData", SaveFileKind::LevelData));
    EXPECT_EQ(wrongKey.exitCode, SaveInspector::kExitBadData);  // the build's own secret, not the test one

    EXPECT_EQ(SaveInspector::DecodeSave(dir_ / "nothing.txt", TestSecret()).exitCode,
              SaveInspector::kExitBadData);
}

TEST_F(SaveInspectorTest, EncodesJsonFromAStream) {
    std::istringstream in{std::string(kJson)};
    const InspectorResult result = SaveInspector::EncodeSave(in, SaveFileKind::LevelData, TestSecret());
    ASSERT_EQ(result.exitCode, SaveInspector::kExitOk) << result.message;
    EXPECT_EQ(SaveFileCodec::Decode(SaveFileKind::LevelData, result.output, TestSecret()).value(), kJson);
}

TEST_F(SaveInspectorTest, EncodedFileRoundTripsThroughDecode) {
    TempFolder::Write(dir_ / "edited.json", std::string(kJson));
    // With std::nullopt as the kind, EncodeSaveToFile has to work it out from the target's name.
    // data_A2.txt shows that a level suffix in the name is accepted too.
    for (const char* name : {"data_A2.txt", "LevelData", "challengedata.txt"}) {
        const InspectorResult encoded =
            SaveInspector::EncodeSaveToFile(dir_ / "edited.json", dir_ / name, std::nullopt, TestSecret());
        ASSERT_EQ(encoded.exitCode, SaveInspector::kExitOk) << encoded.message;
        // A leftover temp file would mean that the finished save was copied or written separately
        // and not moved into place.
        EXPECT_FALSE(std::filesystem::exists(dir_ / (std::string(name) + ".temp")));
        EXPECT_EQ(SaveInspector::DecodeSave(dir_ / name, TestSecret()).output, kJson) << name;
    }
}

TEST_F(SaveInspectorTest, RefusesInputThatIsNotJsonAndKeepsTheOldSave) {
    const auto save = SaveAs("data.txt", SaveFileKind::GameData);
    const std::string before = TempFolder::Read(save);
    // The object is never closed, so the parser must refuse it. The check has to come before the
    // target is touched, which the comparison with the earlier bytes proves.
    TempFolder::Write(dir_ / "broken.json", "{\"level\": 3,");
    const InspectorResult result =
        SaveInspector::EncodeSaveToFile(dir_ / "broken.json", save, std::nullopt, TestSecret());
    EXPECT_EQ(result.exitCode, SaveInspector::kExitBadData);
    EXPECT_NE(result.message.find("not valid JSON"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(save), before);

    std::istringstream in("not json");
    EXPECT_EQ(SaveInspector::EncodeSave(in, SaveFileKind::GameData, TestSecret()).exitCode,
              SaveInspector::kExitBadData);
}

TEST_F(SaveInspectorTest, AsksForTheKindWhenTheNameDoesNotTell) {
    TempFolder::Write(dir_ / "edited.json", std::string(kJson));
    // The name save.bin gives no kind and none is passed, so the call must end as a usage error
    // before it creates the target. Passing the kind explicitly makes the same target work.
    const InspectorResult unnamed = SaveInspector::EncodeSaveToFile(dir_ / "edited.json", dir_ / "save.bin");
    EXPECT_EQ(unnamed.exitCode, SaveInspector::kExitUsage);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "save.bin"));
    const InspectorResult named = SaveInspector::EncodeSaveToFile(dir_ / "edited.json", dir_ / "save.bin",
                                                                  SaveFileKind::LevelData, TestSecret());
    EXPECT_EQ(named.exitCode, SaveInspector::kExitOk);
    EXPECT_EQ(SaveInspector::DecodeSave(dir_ / "save.bin", TestSecret()).output, kJson);
}

TEST(SaveInspector, ParsesKindWordsAndFileNames) {
    EXPECT_EQ(SaveInspector::ParseKind("level"), SaveFileKind::LevelData);
    // Both a short word and a complete file name are accepted. An unknown word gives std::nullopt
    // and no default kind, so the caller can ask.
    EXPECT_EQ(SaveInspector::ParseKind("challengedata.txt"), SaveFileKind::ChallengeData);
    EXPECT_EQ(SaveInspector::ParseKind("banana"), std::nullopt);
}

}  // namespace
