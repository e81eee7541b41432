// The save files must be readable by standard tools and the game must read
// files the tools made: nothing here uses the game's own key derivation,
// cipher, Base64 or gzip code on the tools' side.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/persistence/SaveFileCodec.h"
#include "tests/game/persistence/TestSecret.h"
#include "tests/support/TempFolder.h"

namespace {

// The text holds characters of two, three and four UTF-8 bytes. The last becomes a surrogate pair
// in UTF-16, so both the conversion and the difference between byte and character counts are
// exercised.
constexpr std::string_view kJson =
    "{\n    \"levelData\": {\n        \"keys\": [\n            \"Main\",\n            \"A2_Main\"\n        "
    "],\n"
    "        \"name\": \"Drache \xc3\xbc \xe9\xbe\x99 \xf0\x9f\x90\x89\"\n    }\n}";

// The shell's own lookup answers with exit status 0 when the tool is found. Its output is
// discarded, so the test log stays readable.
bool HasTool(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Hex(std::string_view bytes) {
    std::string out;
    char pair[3];
    for (char c : bytes) {
        // The cast matters where char is signed: byte 0x80 would otherwise be widened to ffffff80
        // and cut by the three-byte buffer to "ff".
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
        out += pair;
    }
    return out;
}

// Removes line ends at the back only. The tools may end their output with a newline, which would
// upset the exact length checks on the derived hex.
std::string Trim(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

class SaveInterop : public testing::Test {
  protected:
    // Skips the tests on machines that lack the tools and so cannot give an independent answer. A
    // derived stream of the wrong length is a failure, not a reason to skip.
    void SetUp() override {
        for (const char* tool : {"openssl", "gzip", "iconv"}) {
            if (!HasTool(tool)) GTEST_SKIP() << tool << " is not installed";
        }
        const std::string derived = DeriveWithTools();
        if (derived.empty()) GTEST_SKIP() << "neither python3 hashlib nor `openssl kdf` can derive the key";
        ASSERT_EQ(derived.size(), 96u) << derived;
        // The 48 derived bytes are 96 hex digits: the first 64 are the 32-byte AES-256 key, the
        // other 32 the 16-byte initialisation vector.
        keyHex_ = derived.substr(0, 64);
        ivHex_ = derived.substr(64);
        TempFolder::Write(dir_ / "record.json", std::string(kJson));
    }

    // Hex of the 48-byte PBKDF2-HMAC-SHA1 stream, or empty without a tool.
    std::string DeriveWithTools() {
        const std::string out = Path("derived.hex");
        // Password and salt travel as hex because the salt contains a zero byte, which a
        // command-line argument cannot hold, and because hex needs no shell quoting.
        const std::string passHex = Hex(kTestPassword);
        const std::string saltHex(kTestSaltHex);
        if (HasTool("python3")) {
            Run("python3 -c 'import hashlib,sys; print(hashlib.pbkdf2_hmac(\"sha1\", "
                "bytes.fromhex(sys.argv[1]), "
                "bytes.fromhex(sys.argv[2]), 1000, 48).hex())' " +
                passHex + " " + saltHex + " > " + out);
        }
        // The length decides, not the presence of python3, so openssl also gets its turn when
        // Python ran but could not derive the key. The tr steps bring its output to the same plain
        // lower-case form.
        if (Trim(TempFolder::Read(dir_ / "derived.hex")).size() != 96) {
            Run("openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:" + passHex +
                " -kdfopt hexsalt:" + saltHex +
                " -kdfopt iter:1000 PBKDF2 2>/dev/null | tr -d ':\\n' | tr 'A-F' 'a-f' > " + out);
        }
        const std::string derived = Trim(TempFolder::Read(dir_ / "derived.hex"));
        return derived.size() == 96 ? derived : std::string();
    }

    // The result is quoted for the shell, so a folder with spaces stays one argument. Use it in
    // commands alone; file calls need dir_ / name, without the quotes.
    std::string Path(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }

    static int Run(const std::string& command) { return std::system(command.c_str()); }

    // Undoes the outer layers in order: Base64, AES-256-CBC, then UTF-16 to UTF-8. Giving -K and
    // -iv directly means openssl expects no salt header in the file.
    std::string Decipher(const std::string& in) const {
        return "openssl base64 -d -A -in " + in + " | openssl enc -d -aes-256-cbc -K " + keyHex_ + " -iv " +
               ivHex_ + " | iconv -f UTF-16LE -t UTF-8";
    }
    // The mirror of Decipher. UTF-16LE is named with its byte order so that iconv writes no byte
    // order mark, and the Base64 stays on a single line.
    std::string Encipher(const std::string& in) const {
        return "iconv -f UTF-8 -t UTF-16LE " + in + " | openssl enc -aes-256-cbc -K " + keyHex_ + " -iv " +
               ivHex_ + " | openssl base64 -A | tr -d '\\n'";
    }

    TempFolder dir_;
    std::string keyHex_;
    std::string ivHex_;
};

TEST_F(SaveInterop, ToolsReadTheGamesGameDataFile) {
    TempFolder::Write(dir_ / "data.txt", SaveFileCodec::Encode(SaveFileKind::GameData, kJson, TestSecret()));
    Run(Decipher(Path("data.txt")) + " > " + Path("out.json"));
    EXPECT_EQ(TempFolder::Read(dir_ / "out.json"), kJson);
}

TEST_F(SaveInterop, ToolsReadTheGamesLevelDataFile) {
    TempFolder::Write(dir_ / "LevelData",
                      SaveFileCodec::Encode(SaveFileKind::LevelData, kJson, TestSecret()));
    // Level data has a second layer: the deciphered text is again Base64, this time of a length
    // prefix followed by gzip data.
    Run(Decipher(Path("LevelData")) + " > " + Path("inner.b64"));
    Run("openssl base64 -d -A -in " + Path("inner.b64") + " > " + Path("inner.bin"));
    // tail counts from 1, so +5 starts at the fifth byte and drops the four-byte prefix, which
    // gzip would reject as a bad header.
    Run("tail -c +5 " + Path("inner.bin") + " | gzip -d > " + Path("out.json"));
    EXPECT_EQ(TempFolder::Read(dir_ / "out.json"), kJson);

    const std::string inner = TempFolder::Read(dir_ / "inner.bin");
    ASSERT_GE(inner.size(), 4u);
    // Assembles the prefix from its lowest byte up. The top byte is widened to uint32_t first,
    // since shifting a value of 128 or more by 24 would not fit a signed int.
    const uint32_t prefix = static_cast<uint8_t>(inner[0]) | static_cast<uint8_t>(inner[1]) << 8 |
                            static_cast<uint8_t>(inner[2]) << 16 |
                            static_cast<uint32_t>(static_cast<uint8_t>(inner[3])) << 24;
    EXPECT_EQ(prefix, kJson.size());
}

TEST_F(SaveInterop, GameReadsAChallengeFileMadeByTools) {
    Run(Encipher(Path("record.json")) + " > " + Path("challengedata.txt"));
    auto json = SaveFileCodec::Decode(SaveFileKind::ChallengeData,
                                      TempFolder::Read(dir_ / "challengedata.txt"), TestSecret());
    ASSERT_TRUE(json) << json.error();
    EXPECT_EQ(json.value(), kJson);
}

TEST_F(SaveInterop, GameReadsALevelDataFileMadeByTools) {
    // Length prefix as four little-endian bytes written with printf octal escapes.
    const uint32_t n = static_cast<uint32_t>(kJson.size());
    char prefix[64];
    // For a length of 300 this yields printf '\054\001\000\000': 300 & 255 is 44, octal 054, and
    // 300 >> 8 is 1. The shell's printf then emits the four raw bytes.
    std::snprintf(prefix, sizeof prefix, "printf '\\%03o\\%03o\\%03o\\%03o'", n & 255, (n >> 8) & 255,
                  (n >> 16) & 255, (n >> 24) & 255);
    Run(std::string(prefix) + " > " + Path("inner.bin"));
    // Appends behind the prefix, so the order of these two commands fixes the layout. -n leaves
    // the file name and time out of the gzip header.
    Run("gzip -c -n " + Path("record.json") + " >> " + Path("inner.bin"));
    Run("openssl base64 -A -in " + Path("inner.bin") + " | tr -d '\\n' > " + Path("inner.b64"));
    Run(Encipher(Path("inner.b64")) + " > " + Path("LevelData"));
    auto json =
        SaveFileCodec::Decode(SaveFileKind::LevelData, TempFolder::Read(dir_ / "LevelData"), TestSecret());
    ASSERT_TRUE(json) << json.error();
    EXPECT_EQ(json.value(), kJson);
}

}  // namespace
