#pragma once
// Names for parameterised cases that say what each case is ("OnFail", "A2_Main",
// "TenHoursStopsAtTheCap") instead of its index, for gtest's INSTANTIATE_TEST_SUITE_P:
//   INSTANTIATE_TEST_SUITE_P(Modes, AdTest, Values(...), CaseNames::ByField(&AdCase::mode));
//   INSTANTIATE_TEST_SUITE_P(Levels, LevelTest, Values("Main", "A2_Main"), CaseNames::ByText);
//   INSTANTIATE_TEST_SUITE_P(High, LevelTest, Values(10, 17), CaseNames::Numbered("Highest"));
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace CaseNames {

// The letters, digits and underscores of `text`, the only characters a case name may hold;
// a word starts upper case where a dropped character split it, so "zh-TW" reads "zhTW" and
// "on fail" "onFail". Text with none of them gives `fallback`.
inline std::string Identifier(std::string_view text, std::string_view fallback = "Empty") {
    std::string name;
    bool split = false;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '_') {
            name += static_cast<char>(split && !name.empty() ? std::toupper(c) : c);
            split = false;
        } else {
            split = true;
        }
    }
    return name.empty() ? std::string(fallback) : name;
}

// Names a case by its text, for suites whose parameter is a name (a scene, a mode).
inline std::string ByText(const ::testing::TestParamInfo<const char*>& info) {
    return Identifier(info.param);
}

// Names a case by one of its text fields.
template <class Case, class Text>
auto ByField(Text Case::*field) {
    return [field](const ::testing::TestParamInfo<Case>& info) { return Identifier(info.param.*field); };
}

// Names a case whose parameter is a number after the word that says what the number is:
// Numbered("Highest") names the case of 17 "Highest17", and that of -3 "HighestMinus3".
inline auto Numbered(std::string word) {
    return [word = std::move(word)](const ::testing::TestParamInfo<int>& info) {
        return word + (info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param));
    };
}

}  // namespace CaseNames
