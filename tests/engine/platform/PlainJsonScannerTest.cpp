/*
 * These tests hold the scanner to nlohmann's SAX parser. Both readers are given the same text and
 * drive the same kind of recorder, which turns their callbacks into a log, and the two logs are
 * compared as strings. The agreement is one-sided: the scanner may refuse a text, but a text it
 * accepts must be valid for nlohmann and give an identical log.
 */
#include "engine/platform/PlainJsonScanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

using namespace engine;

namespace {

// Every event as a line of text, numbers to the last bit.
class Recorder : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::string events;

    bool null() override { return Add("null"); }
    bool boolean(bool b) override { return Add(b ? "true" : "false"); }
    // Signed and unsigned values get different words, so the chosen callback counts as well as the
    // value: nlohmann reports -7 as "int -7" but 1 as "unsigned 1".
    bool number_integer(number_integer_t v) override { return Add("int " + std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Add("unsigned " + std::to_string(v)); }
    // %a prints the double in hexadecimal without rounding, so a difference in the last bit shows.
    // The number's source text is logged too, so the scanner must pass on the spelling it read.
    bool number_float(number_float_t v, const string_t& text) override {
        char bits[40];
        std::snprintf(bits, sizeof bits, "%a", v);
        return Add(std::string("float ") + bits + " " + text);
    }
    bool string(string_t& v) override { return Add("text " + v); }
    bool binary(binary_t&) override { return Add("binary"); }
    // nlohmann's text parser passes size_t(-1) here because it does not know the member count yet,
    // and the log holds the scanner to the same number.
    bool start_object(std::size_t n) override { return Add("{ " + std::to_string(n)); }
    bool key(string_t& k) override { return Add("key " + k); }
    bool end_object() override { return Add("}"); }
    bool start_array(std::size_t n) override { return Add("[ " + std::to_string(n)); }
    bool end_array() override { return Add("]"); }
    // Nothing is logged; returning false makes sax_parse report failure, which NlohmannEvents
    // turns into a test failure.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool Add(const std::string& line) {
        events += line + "\n";
        return true;
    }
};

// A new recorder serves each call and the log is assigned, not appended, so one string can be
// reused across a loop.
bool Scans(std::string_view text, std::string* events = nullptr) {
    Recorder r;
    const bool ok = PlainJsonScanner<Recorder>::Scan(text, r);
    if (events) *events = r.events;
    return ok;
}

// EXPECT rather than ASSERT, since an ASSERT cannot leave a function that returns a value.
std::string NlohmannEvents(std::string_view text) {
    Recorder r;
    EXPECT_TRUE(nlohmann::json::sax_parse(text, &r)) << text;
    return r.events;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(PlainJsonScanner, HandsOverWhatNlohmannWouldForPlainJson) {
    // The samples include raw UTF-8 of two, three and four bytes, an 18-digit integer, and a
    // repeated key, which a SAX reader reports twice instead of merging.
    for (std::string_view text :
         {R"({"a":1,"b":-2,"c":[0.5,1e3,-0.0,2.5E-3],"d":{"e":"f\"g\\h\/i\n\t\r\b\f"},"f":[],"g":{}})",
          " [ 1 , 2 ] ", "\"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80\"", "123456789012345678", "-7",
          R"({"x":1,"x":2})"}) {
        std::string events;
        ASSERT_TRUE(Scans(text, &events)) << text;
        EXPECT_EQ(events, NlohmannEvents(text)) << text;
    }
}

// Outside the plain part the scanner gives up and the caller asks nlohmann, whatever the text.
TEST(PlainJsonScanner, RefusesWhatItDoesNotKnowAndWhatIsNotJson) {
    // The first six are valid JSON the scanner leaves alone; 1234567890123456789 has 19 digits and
    // is refused though it fits 64 bits. Among the rest, C0 AF is an overlong form, ED A0 80 a
    // surrogate, and F4 90 80 80 lies above U+10FFFF.
    for (std::string_view text : {"true",
                                  "[null]",
                                  "{\"a\":false}",
                                  R"("\u00e9")",
                                  "\xEF\xBB\xBF{}",
                                  "1234567890123456789",
                                  "01",
                                  "1.",
                                  ".5",
                                  "1e",
                                  "-",
                                  "1e400",
                                  "[1,]",
                                  "{\"a\":1,}",
                                  "{\"a\" 1}",
                                  "[1 2]",
                                  "\"\x01\"",
                                  "\"\xC0\xAF\"",
                                  "\"\xED\xA0\x80\"",
                                  "\"\xF4\x90\x80\x80\"",
                                  "\"open",
                                  "{} {}",
                                  "",
                                  "   "}) {
        EXPECT_FALSE(Scans(text)) << text;
    }
}

// The tables read at every start are plain JSON.
TEST(PlainJsonScanner, TakesTheLocalisationTables) {
    for (const auto& entry : std::filesystem::directory_iterator(MD_SOURCE_DIR "/assets/localization")) {
        std::string events;
        const std::string text = ReadFile(entry.path());
        ASSERT_TRUE(Scans(text, &events)) << entry.path();
        EXPECT_EQ(events, NlohmannEvents(text));
    }
}

// The game's own files, and thousands of damaged copies of them: whenever the scanner takes a
// text, nlohmann takes it too and reports the same events.
TEST(PlainJsonScanner, AgreesWithNlohmannOnTheGamesFilesAndTheirDamagedCopies) {
    std::vector<std::string> files;
    for (const char* folder : {"/assets/localization", "/assets/layout", "/assets/levels"})
        for (const auto& entry : std::filesystem::directory_iterator(std::string(MD_SOURCE_DIR) + folder))
            if (entry.path().extension() == ".json") files.push_back(ReadFile(entry.path()));
    // Without files the loops below would pass having compared nothing.
    ASSERT_FALSE(files.empty());
    const char* damage[] = {"\\u00e9", "\\n", "\"", "1e400", "-0",       "01",   "1.5e-3",
                            "true",    "[",   "}",  ",",     "\xC3\xA9", "\xC0", " "};
    // The fixed seed repeats the same number sequence, though the order in which
    // directory_iterator lists files is unspecified.
    std::mt19937 random(5);
    int taken = 0;
    for (const std::string& file : files) {
        std::string events;
        if (Scans(file, &events)) {
            EXPECT_EQ(events, NlohmannEvents(file));
        }
        for (int i = 0; i < 200; ++i) {
            std::string text = file;
            const size_t at = random() % text.size();
            // Either a fragment goes in before byte `at`, or one to three bytes go out; erase
            // stops at the end of the text by itself.
            if (random() % 2)
                text.insert(at, damage[random() % std::size(damage)]);
            else
                text.erase(at, 1 + random() % 3);
            // A refusal is an allowed answer, even for a copy that is still valid JSON.
            if (!Scans(text, &events)) continue;
            ++taken;
            EXPECT_EQ(events, NlohmannEvents(text)) << text;
        }
    }
    // Shows that some damaged copies were accepted and so really compared.
    EXPECT_GT(taken, 0);
}
