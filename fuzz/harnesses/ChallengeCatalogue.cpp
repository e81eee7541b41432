// The challenge catalogue (assets/challenges/ChallengeData.json).
#include "fuzz/support/FuzzScratch.h"
#include "game/challenges/ChallengeData.h"

// The text is parsed straight from memory, so no scratch file is written; a parse error is an
// accepted outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch::Get().BeginInput();
    std::string error;
    DailyChallenges::ChallengeData::FromText(std::string(FuzzScratch::Text(data, size)), &error);
    return 0;
}
