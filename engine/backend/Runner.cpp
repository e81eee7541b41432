/*
 * Repeats backend frames while the backend reports running, counting each call against the
 * optional limit.
 */
#include "engine/backend/Runner.h"

#include "engine/backend/Backend.h"

namespace engine {

long long Runner::Run(long long maxFrames) {
    long long frames = 0;
    while (backend_.running() && (maxFrames < 0 || frames < maxFrames)) {
        backend_.RunFrame();
        ++frames;
    }
    return frames;
}

}  // namespace engine
