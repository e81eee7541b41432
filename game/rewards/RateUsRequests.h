#pragma once

// The gift popups' requests for a store rating. A popup asks on its first close and on every
// fifth close after (the count before it is raised: 0, 5, 10, ...). A request reaches the rating
// prompt through its Instance and is skipped while the scene has none (it destroys itself once
// answered); every request is counted either way, so the moments can be checked on their own.
class RateUsRequests {
  public:
    static constexpr int kEvery = 5;

    // True when a popup closed `closesBefore` times asks at this close.
    static bool IsDue(int closesBefore) { return closesBefore % kEvery == 0; }
    // Asks when due, then raises `closeCount`.
    static void CountClose(int& closeCount);

    // Requests made since the last Reset, whether a prompt took them or not.
    static int Count();
    static void Reset();

  private:
    static void Request();
    inline static int count_ = 0;
};
