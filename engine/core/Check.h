#pragma once
#include <atomic>
#include <cstdint>
#if __has_include(<source_location>)
#include <source_location>
#endif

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

// Where a check stands: std::source_location where the compiler provides it; clang 14 (the
// fuzzing build's compiler) lacks the builtin that libstdc++'s version needs, and gets the same two answers
// from the builtins it has.
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
struct SourceLocation {
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            std::uint_least32_t line = __builtin_LINE()) {
        return {file, line};
    }
    constexpr const char* file_name() const { return file_; }
    constexpr std::uint_least32_t line() const { return line_; }

    const char* file_;
    std::uint_least32_t line_;
};
#endif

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
                     SourceLocation where);

    template <class T>
    static T* Require(T* pointer, CheckMode mode, const char* who, const char* expression,
                      std::atomic<bool>& reported, SourceLocation where) {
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
                                  ::engine::SourceLocation::current());            \
    } while (false)

#define MD_REQUIRE_IN(mode, pointer, who)                                             \
    ::engine::Check::Require((pointer), (mode), (who), #pointer, MD_CHECK_SITE_FLAG_, \
                             ::engine::SourceLocation::current())

#define MD_CHECK(condition, what) MD_CHECK_IN(::engine::kCheckMode, condition, what)
#define MD_REQUIRE(pointer, who) MD_REQUIRE_IN(::engine::kCheckMode, pointer, who)
