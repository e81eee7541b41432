#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {
namespace {

// The desktop's versioned library first, then the plain name a phone's package carries.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

template <class Fn>
bool Resolve(void* library, const char* name, Fn& out, std::string& why) {
    out = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    if (!out) why = std::string("SDL_mixer has no ") + name;
    return out != nullptr;
}

bool ResolveAll(void* lib, MixerApi& api, std::string& why) {
    return Resolve(lib, "Mix_OpenAudio", api.OpenAudio, why) &&
           Resolve(lib, "Mix_CloseAudio", api.CloseAudio, why) &&
           Resolve(lib, "Mix_QuerySpec", api.QuerySpec, why) &&
           Resolve(lib, "Mix_AllocateChannels", api.AllocateChannels, why) &&
           Resolve(lib, "Mix_LoadWAV_RW", api.LoadWAV_RW, why) &&
           Resolve(lib, "Mix_FreeChunk", api.FreeChunk, why) &&
           Resolve(lib, "Mix_LoadMUS", api.LoadMUS, why) &&
           Resolve(lib, "Mix_FreeMusic", api.FreeMusic, why) &&
           Resolve(lib, "Mix_PlayChannelTimed", api.PlayChannelTimed, why) &&
           Resolve(lib, "Mix_PlayMusic", api.PlayMusic, why) && Resolve(lib, "Mix_Volume", api.Volume, why) &&
           Resolve(lib, "Mix_VolumeMusic", api.VolumeMusic, why) &&
           Resolve(lib, "Mix_MasterVolume", api.MasterVolume, why) &&
           Resolve(lib, "Mix_Pause", api.Pause, why) && Resolve(lib, "Mix_Resume", api.Resume, why) &&
           Resolve(lib, "Mix_PauseMusic", api.PauseMusic, why) &&
           Resolve(lib, "Mix_ResumeMusic", api.ResumeMusic, why);
}

}  // namespace

// Loaded once and kept for the process: unloading a library whose threads may still be
// winding down gains nothing.
const MixerApi* MixerLibrary::Load(std::string& why) {
    static MixerApi api{};
    static bool loaded = false;
    static std::string failure;
    if (!loaded && failure.empty()) {
        void* library = nullptr;
        for (const char* name : kLibraryNames)
            if ((library = SDL_LoadObject(name))) break;
        if (!library)
            failure = std::string("cannot load SDL_mixer: ") + SDL_GetError();
        else if (!ResolveAll(library, api, failure))
            SDL_UnloadObject(library);
        else
            loaded = true;
    }
    why = failure;
    return loaded ? &api : nullptr;
}

}  // namespace engine
