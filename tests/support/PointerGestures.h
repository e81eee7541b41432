#pragma once
// What a finger does on a headless scene, at logical screen points: a tap (press, a frame,
// release, a frame) and a drag (press, eight moves a frame apart, a pause, release).
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Math.h"

namespace PointerGestures {

inline void Tap(engine::HeadlessBackend& backend, engine::Vec2 at) {
    backend.PointerDown(at);
    backend.StepFrames(1);
    backend.PointerUp(at);
    backend.StepFrames(1);
}

inline void Drag(engine::HeadlessBackend& backend, engine::Vec2 from, engine::Vec2 to) {
    backend.PointerDown(from);
    backend.StepFrames(1);
    for (int i = 1; i <= 8; ++i) {
        backend.PointerMove(engine::Lerp(from, to, i / 8.0f));
        backend.StepFrames(1);
    }
    backend.StepFrames(2);
    backend.PointerUp(to);
    backend.StepFrames(1);
}

}  // namespace PointerGestures
