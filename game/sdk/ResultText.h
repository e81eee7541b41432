#pragma once
#include <optional>
#include <string>
#include <string_view>

// Reads the numbers the SDK's Java half sends back as message text. Surrounding
// whitespace is allowed, anything else that is not the number is refused
// (nullopt), so a garbled answer can never turn into a reward.
class ResultText {
  public:
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    struct TypeAndSeconds {
        int type = 0;
        float seconds = 0;
    };
    // "1_12.5": the ad type and the seconds, joined by "_".
    static std::optional<TypeAndSeconds> ParseTypeAndSeconds(std::string_view text);
};
