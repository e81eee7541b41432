#pragma once
#include <functional>

// The gift popups' requests for a store rating. A popup asks on its first close and on every
// fifth close after (the count before it is raised: 0, 5, 10, ...). The rating prompt plugs its
// request in as the handler; until it does, requests are only counted, so the moments can be
// checked on their own.
class RateUsRequests {
  public:
    static constexpr int kEvery = 5;

    // True when a popup closed `closesBefore` times asks at this close.
    static bool IsDue(int closesBefore) { return closesBefore % kEvery == 0; }
    // Asks when due, then raises `closeCount`.
    static void CountClose(int& closeCount);

    // The prompt's request; empty while the scene has no prompt.
    static void SetHandler(std::function<void()> handler);
    // Requests made since the last Reset, whether a prompt took them or not.
    static int Count();
    static void Reset();

  private:
    static void Request();
    inline static std::function<void()> handler_;
    inline static int count_ = 0;
};
