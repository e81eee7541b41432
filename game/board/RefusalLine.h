#pragma once
#include <array>
#include <string>

// A refusal shown on the toast's second line (a sale, a recall): the board's fixed wording for
// English and both Chinese scripts, the localisation table's for every other language, so no
// language sees an empty toast.
class RefusalLine {
  public:
    // By the settings menu's language index: 0 English, 1 Chinese Simplified, 2 Traditional.
    using Lines = std::array<const char*, 3>;

    static std::string Text(const Lines& lines, int languageIndex);
    // Shows the toast with no text of its own and the line in the current language.
    static void Show(const Lines& lines);
};
