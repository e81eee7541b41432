#pragma once
#include <string>

// The publisher facade's A/B cohorts. On desktop the answer comes from the stored
// settings ("Cohort_" + name: "in" or "out"), which a player can edit and the command
// line's --cohort NAME=in|out writes; a cohort never set is "in", so the features
// it guards are on.
class PublisherCohorts {
  public:
    static constexpr const char* kSettingPrefix = "Cohort_";
    static constexpr const char* kIn = "in";
    static constexpr const char* kOut = "out";

    static bool IsInCohort(const std::string& cohort);
    static void Set(const std::string& cohort, bool inCohort);
    // "NAME=in" or "NAME=out"; false (and nothing stored) for anything else.
    static bool ApplyOption(const std::string& option);
};
