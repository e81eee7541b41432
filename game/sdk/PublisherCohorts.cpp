/*
 * Keeps each cohort as a text setting, written by Set and ApplyOption and read back by IsInCohort.
 */
#include "game/sdk/PublisherCohorts.h"

#include "engine/platform/Settings.h"

bool PublisherCohorts::IsInCohort(const std::string& cohort) {
    // Only an exact "out" excludes the player, so a hand-edited "OUT" still counts as in.
    return engine::Settings::GetString(kSettingPrefix + cohort, kIn) != kOut;
}

void PublisherCohorts::Set(const std::string& cohort, bool inCohort) {
    engine::Settings::SetString(kSettingPrefix + cohort, inCohort ? kIn : kOut);
    engine::Settings::Save();
}

bool PublisherCohorts::ApplyOption(const std::string& option) {
    // Splitting at the first '=' makes "a=b=in" yield the answer "b=in", which is refused.
    const size_t equals = option.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    const std::string answer = option.substr(equals + 1);
    if (answer != kIn && answer != kOut) return false;
    Set(option.substr(0, equals), answer == kIn);
    return true;
}
