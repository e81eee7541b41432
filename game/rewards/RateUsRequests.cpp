#include "game/rewards/RateUsRequests.h"

#include "game/rewards/ImprovedRateUsPrompt.h"

void RateUsRequests::CountClose(int& closeCount) {
    if (IsDue(closeCount)) Request();
    ++closeCount;
}

int RateUsRequests::Count() {
    return count_;
}

void RateUsRequests::Reset() {
    count_ = 0;
}

void RateUsRequests::Request() {
    ++count_;
    // Optional: the prompt removes itself for good once it was shown or switched off.
    if (ImprovedRateUsPrompt* prompt = ImprovedRateUsPrompt::Instance()) prompt->RequestRateUs();
}
