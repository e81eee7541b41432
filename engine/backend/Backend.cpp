/*
 * Passes pointer and key input straight on to the world's Input, and focus, pause and quit to the
 * world as application messages. Focus and pause go out only on a change and not after a quit;
 * input and screenshots have no such gate.
 */
#include "engine/backend/Backend.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Backend::PointerDown(Vec2 p) {
    world_.Get<Input>().PointerDown(p);
}
void Backend::PointerMove(Vec2 p) {
    world_.Get<Input>().PointerMove(p);
}
void Backend::PointerUp(Vec2 p) {
    world_.Get<Input>().PointerUp(p);
}
void Backend::PointerWheel(Vec2 p, float notches) {
    world_.Get<Input>().PointerWheel(p, notches);
}
void Backend::KeyDown(Key key) {
    world_.Get<Input>().KeyDown(key);
}
void Backend::KeyUp(Key key) {
    world_.Get<Input>().KeyUp(key);
}

void Backend::SetFocus(bool hasFocus) {
    if (stopped_ || hasFocus == focused_) return;
    focused_ = hasFocus;
    world_.SendApplicationFocus(hasFocus);
}

void Backend::SetPause(bool paused) {
    if (stopped_ || paused == paused_) return;
    paused_ = paused;
    world_.SendApplicationPause(paused);
}

void Backend::Quit() {
    if (stopped_) return;
    // Set before the message goes out, so a Quit made by a component while it is being told
    // returns at once.
    stopped_ = true;
    world_.SendApplicationQuit();
}

bool Backend::Screenshot(const std::string& pngPath) {
    return world_.Get<RenderSystem>().Screenshot(pngPath);
}

void Backend::QuitIfRequested() {
    if (world_.quitRequested() || Application::quitRequested()) Quit();
}

}  // namespace engine
