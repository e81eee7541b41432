#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Check::Fail(CheckMode mode, const char* what, const char* expression, std::atomic<bool>& reported,
                 SourceLocation where) {
    const std::string line = std::string("Check failed: ") + what + " (" + expression + ") at " +
                             where.file_name() + ":" + std::to_string(where.line());
    if (mode == CheckMode::Abort) {
        Log::Error(line);
        // The log may echo to stderr already; say it once more unbuffered, as the process ends here.
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        std::abort();
    }
    if (!reported.exchange(true)) Log::Error(line);
}

}  // namespace engine
