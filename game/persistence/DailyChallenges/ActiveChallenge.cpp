/*
 * Holds one challenge slot's reset time in packed form and builds its display texts. Both text
 * getters pass a copy of the stored template through FillPlaceholders, so the challenge keeps its
 * placeholders and the texts follow the current final values.
 */
#include "game/persistence/DailyChallenges/ActiveChallenge.h"

#include <cstdio>
#include <utility>

#include "game/persistence/PackedDateTime.h"

namespace DailyChallenges {

namespace {
// The search resumes after the inserted text, so a replacement is never scanned again. The
// searched text must not be empty, as that matches at every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

ActiveChallenge::ActiveChallenge(Challenge challenge_, bool coolDownActive_,
                                 const engine::DateTime& resetTime_, int32_t challengeID_, bool completed_,
                                 bool collected_)
    : coolDownActive(coolDownActive_),
      challenge(std::move(challenge_)),
      challengeID(challengeID_),
      completed(completed_),
      collected(collected_) {
    // The final goal, reward and second value are not set here and stay 0 until the caller fills
    // them in.
    SetResetTime(resetTime_);
}

void ActiveChallenge::SetResetTime(const engine::DateTime& local) {
    resetTime = PackedDateTime::Pack(local);
}

engine::DateTime ActiveChallenge::GetResetTime() const {
    return PackedDateTime::Unpack(resetTime);
}

std::string ActiveChallenge::FormatNumber(double value) {
    char buffer[40];
    // From 1e15 upwards this switches to exponent form: 999999999999999 prints in full, 1e15 as
    // "1e+15".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::string ActiveChallenge::FillPlaceholders(std::string text, double goal, bool hasSecondValue,
                                              double second) {
    ReplaceAll(text, "{X}", FormatNumber(goal));
    // Without a second value, a "{Y}" in the text stays as it is.
    if (hasSecondValue) ReplaceAll(text, "{Y}", FormatNumber(second));
    return text;
}

std::string ActiveChallenge::GetChallengeName() const {
    return FillPlaceholders(challenge.challengeName, finalChallengeGoal, challenge.hasSecondValue,
                            finalSecondValue);
}

std::string ActiveChallenge::GetChallengeDescription() const {
    return FillPlaceholders(challenge.challengeDescription, finalChallengeGoal, challenge.hasSecondValue,
                            finalSecondValue);
}

}  // namespace DailyChallenges
