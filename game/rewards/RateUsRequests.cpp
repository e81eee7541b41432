#include "game/rewards/RateUsRequests.h"

#include <utility>

void RateUsRequests::CountClose(int& closeCount) {
    if (IsDue(closeCount)) Request();
    ++closeCount;
}

void RateUsRequests::SetHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

int RateUsRequests::Count() {
    return count_;
}

void RateUsRequests::Reset() {
    count_ = 0;
}

void RateUsRequests::Request() {
    ++count_;
    if (handler_) handler_();
}
