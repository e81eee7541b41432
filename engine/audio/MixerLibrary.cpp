#include "engine/audio/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

// Each call is named as in SDL_mixer, less its "Mix_" prefix.
#define MD_MIX_CALL(call) SharedLibrary::Resolve(lib, "Mix_" #call, api.call, why)

bool ResolveAll(void* lib, MixerApi& api, std::string& why) {
    return MD_MIX_CALL(OpenAudio) && MD_MIX_CALL(CloseAudio) && MD_MIX_CALL(QuerySpec) &&
           MD_MIX_CALL(AllocateChannels) && MD_MIX_CALL(LoadWAV_RW) && MD_MIX_CALL(FreeChunk) &&
           MD_MIX_CALL(LoadMUS) && MD_MIX_CALL(FreeMusic) && MD_MIX_CALL(PlayChannelTimed) &&
           MD_MIX_CALL(PlayMusic) && MD_MIX_CALL(Volume) && MD_MIX_CALL(VolumeMusic) &&
           MD_MIX_CALL(MasterVolume) && MD_MIX_CALL(Pause) && MD_MIX_CALL(Resume) &&
           MD_MIX_CALL(PauseMusic) && MD_MIX_CALL(ResumeMusic);
}

#undef MD_MIX_CALL

}  // namespace

// Loaded once and kept for the process: unloading a library whose threads may still be
// winding down gains nothing.
const MixerApi* MixerLibrary::Load(std::string& why) {
    static MixerApi api{};
    static std::string failure;
    static const bool loaded = [] {
        void* library = SharedLibrary::OpenFirst({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, failure);
        return library && ResolveAll(library, api, failure);
    }();
    why = failure;
    return loaded ? &api : nullptr;
}

}  // namespace engine
