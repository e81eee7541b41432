#pragma once
#include <atomic>
#include <source_location>

// The programmer-error channel, beside the bad-data channel (engine::Log).
//
// Bad data (a corrupt save, a missing asset) is the world's fault: it is logged and
// the game carries on. A broken promise inside the code (a scene that forgot to build
// an object every level needs) is ours: in checking builds (debug, the tests, CI)
// it aborts at once with the message, file and line, so it cannot pass unseen; in a
// release build it is logged as an error once per call site and the caller carries
// on as it would without the check.
//
//   MD_CHECK(cells.size() == 9, "the board has nine cells");
//   if (auto* hud = MD_REQUIRE(HudView::Instance(), "GameController::RefreshHud")) hud->...;
//
// MD_REQUIRE yields the pointer, so a call site keeps its own null branch for release.
// The mode is the build option MD_CHECKS (ON unless CMAKE_BUILD_TYPE is Release).
namespace engine {

enum class CheckMode { Abort, LogOnce };

#if defined(MD_CHECKS_ABORT)
inline constexpr CheckMode kCheckMode = CheckMode::Abort;
#else
inline constexpr CheckMode kCheckMode = CheckMode::LogOnce;
#endif

class Check {
  public:
    // Reports a failed check: aborts in Abort mode; otherwise logs when `reported`
    // was still false (one line per call site) and returns.
    static void Fail(CheckMode mode, const char* what, const char* expression, std::atomic<bool>& reported,
                     std::source_location where);

    template <class T>
    static T* Require(T* pointer, CheckMode mode, const char* who, const char* expression,
                      std::atomic<bool>& reported, std::source_location where) {
        if (!pointer) [[unlikely]]
            Fail(mode, who, expression, reported, where);
        return pointer;
    }
};

}  // namespace engine

// A flag of the call site, so a release build reports each failing site once.
#define MD_CHECK_SITE_FLAG_                       \
    ([]() -> std::atomic<bool>& {                 \
        static std::atomic<bool> reported{false}; \
        return reported;                          \
    }())

#define MD_CHECK_IN(mode, condition, what)                                         \
    do {                                                                           \
        if (!(condition)) [[unlikely]]                                             \
            ::engine::Check::Fail((mode), (what), #condition, MD_CHECK_SITE_FLAG_, \
                                  std::source_location::current());                \
    } while (false)

#define MD_REQUIRE_IN(mode, pointer, who)                                             \
    ::engine::Check::Require((pointer), (mode), (who), #pointer, MD_CHECK_SITE_FLAG_, \
                             std::source_location::current())

#define MD_CHECK(condition, what) MD_CHECK_IN(::engine::kCheckMode, condition, what)
#define MD_REQUIRE(pointer, who) MD_REQUIRE_IN(::engine::kCheckMode, pointer, who)
