/*
 * Runs a world in an SDL window. RunFrame drains the event queue, sits out a minimised spell,
 * waits for the frame's turn and steps the world by the measured time, looking for a quit request
 * before and after the step. Keys and window events pass through HandleEvent, while the mouse
 * comes by an event watch that SDL calls as each event is queued. A size change goes to Screen
 * first, and both the drawing scale and the pointer mapping are then taken from there.
 */
#include "engine/backend/SdlBackend.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/SdlRenderContext.h"

namespace engine {
namespace {

// Keys outside these three become None, which HandleEvent drops on press and release alike.
Key KeyFromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        default:
            return Key::None;
    }
}

// Takes the difference of two counter readings: at 10,000,000 ticks a second, 250,000 ticks give
// 0.025.
double CounterSeconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// Each failure returns with renderer_ still null, so ok() is false and RunFrame runs nothing; the
// destructor copes with whichever parts were made.
SdlBackend::SdlBackend(World& world, int windowWidth, int windowHeight) : Backend(world) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("Window: cannot start SDL video: ") + SDL_GetError());
            return;
        }
        // Only the backend that started video stops it again; video already running is left to
        // whoever began it.
        ownsVideo_ = true;
    }
    window_ = SDL_CreateWindow("Merge Derby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                               windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Window: cannot create the window: ") + SDL_GetError());
        return;
    }
    // Installed before the renderer exists: the renderer rewrites mouse events into its
    // own logical coordinates, and the letterbox mapping here must see them untouched.
    SDL_AddEventWatch(&SdlBackend::RawMouseWatch, this);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, so there PaceFrame alone holds the frame rate.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("Window: cannot create a renderer: ") + SDL_GetError());
        return;
    }
    UpdateWindowPixels();
    lastFrameCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    // Goes first, so that no mouse event can reach a backend that is partly torn down.
    SDL_DelEventWatch(&SdlBackend::RawMouseWatch, this);
    // The render system is cleared only if it still points at this context, which is about to be
    // freed; one set by someone else stays.
    if (RenderSystem* rs = world().TryGet<RenderSystem>();
        rs && context_ && rs->windowContext() == context_.get())
        rs->SetWindowContext(nullptr);
    context_.reset();  // its textures go before their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::UpdateWindowPixels() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        SDL_GetWindowSize(window_, &w, &h);
    // Must come before the scale is read below, as the letterbox follows from these pixels.
    Screen::SetWindowPixels(w, h);
    // A resize keeps the uploaded textures.
    if (context_)
        context_->pixelScale(Screen::letterbox().scale);
    else
        context_ = std::make_unique<SdlRenderContext>(renderer_, Screen::letterbox().scale);
    world().Get<RenderSystem>().SetWindowContext(context_.get());
}

Vec2 SdlBackend::ToLogical(int windowX, int windowY) const {
    // Mouse events come in window points; high-DPI drawables have more pixels than points.
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // A window 540 points wide over 1080 pixels gives 2, so a click at x 100 is looked up at pixel
    // 200. A size of zero falls back to 1.
    float sx = ww > 0 && pw > 0 ? static_cast<float>(pw) / ww : 1.0f;
    float sy = wh > 0 && ph > 0 ? static_cast<float>(ph) / wh : 1.0f;
    return Screen::WindowToLogical({windowX * sx, windowY * sy});
}

int SdlBackend::RawMouseWatch(void* self, SDL_Event* event) {
    static_cast<SdlBackend*>(self)->OnRawMouse(*event);
    // SDL ignores a watch's result: the event stays queued, and HandleEvent later passes over it.
    return 0;
}

void SdlBackend::OnRawMouse(const SDL_Event& e) {
    // The watch is live before the renderer is made, so an event can arrive while renderer_ is
    // still null.
    if (!renderer_ || !window_) return;
    Uint32 id = SDL_GetWindowID(window_);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT)
                PointerDown(ToLogical(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT)
                PointerUp(ToLogical(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.windowID == id) PointerMove(ToLogical(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.windowID == id) {
                int x = 0, y = 0;
                // The wheel event's x and y are scroll amounts, so the pointer's place is asked
                // for separately.
                SDL_GetMouseState(&x, &y);
                // A flipped wheel reports the opposite sign; y of -1 then becomes 1 notch.
                const float notches =
                    static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                PointerWheel(ToLogical(x, y), notches);
            }
            break;
        default:
            break;
    }
}

void SdlBackend::OnWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateWindowPixels();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            SetPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A restore also follows a maximised window, so only one that ends a minimised spell
            // lifts the pause.
            if (minimised_) {
                minimised_ = false;
                SetPause(false);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Quit();
            break;
        default:
            break;
    }
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Quit();
            break;
        case SDL_WINDOWEVENT:
            if (window_ && e.window.windowID == SDL_GetWindowID(window_)) OnWindowEvent(e.window);
            break;
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat the press; only the first is passed on.
            if (!e.key.repeat && KeyFromSdl(e.key.keysym.sym) != Key::None)
                KeyDown(KeyFromSdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            if (KeyFromSdl(e.key.keysym.sym) != Key::None) KeyUp(KeyFromSdl(e.key.keysym.sym));
            break;
        // A phone's activity going to the background and back: the game's pause.
        case SDL_APP_WILLENTERBACKGROUND:
            SetPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPause(false);
            break;
        default:
            break;  // the mouse arrives through RawMouseWatch
    }
}

// A minimised app runs no frames; the time it sat there passes as real time without a frame.
void SdlBackend::WaitWhileMinimised() {
    uint64_t start = SDL_GetPerformanceCounter();
    SDL_Event e;
    // Events are still handled here, as they are what ends the loop: a restore clears minimised_,
    // a close stops the backend.
    while (minimised_ && running()) {
        if (SDL_WaitEventTimeout(&e, 100)) HandleEvent(e);
    }
    uint64_t now = SDL_GetPerformanceCounter();
    double away = CounterSeconds(now - start);
    world().AdvanceRealtime(away);
    Clock::Advance(away);
    // Starts the next frame's measure here, or the time away would be counted again in its step.
    lastFrameCounter_ = now;
}

// The first frame is not held back: there is no frame before it to keep an interval from, and
// a wait there only delayed the first picture the player sees.
void SdlBackend::PaceFrame() {
    if (!framed_) {
        framed_ = true;
        return;
    }
    // A target rate of zero or less counts as 1, which keeps the division valid.
    int fps = std::max(1, world().time().targetFrameRate);
    double target = 1.0 / fps;
    double spent = CounterSeconds(SDL_GetPerformanceCounter() - lastFrameCounter_);
    // At 60 frames a second the target is about 16.7 ms; with 10 ms spent, the 6.7 left is cut to
    // a 6 ms delay. A late frame does not wait.
    if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
}

bool SdlBackend::RunFrame() {
    if (!running() || !ok()) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (minimised_) WaitWhileMinimised();
    // Asked again after the events and any wait, so a quit that came with them stops the backend
    // before another step.
    QuitIfRequested();
    if (!running()) return false;
    PaceFrame();
    // Read after the pacing wait, so dt covers the whole interval, the delay included.
    uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(CounterSeconds(now - lastFrameCounter_));
    lastFrameCounter_ = now;
    Clock::Advance(dt);
    world().Step(dt);
    QuitIfRequested();
    return running();
}

}  // namespace engine
