#pragma once
#include <SDL_mixer.h>

#include <string>

namespace engine {

// The calls the audio toolkit makes into SDL_mixer, with SDL_mixer's own signatures.
struct MixerApi {
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_LoadMUS) LoadMUS;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
    decltype(&::Mix_MasterVolume) MasterVolume;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_PauseMusic) PauseMusic;
    decltype(&::Mix_ResumeMusic) ResumeMusic;
};

// SDL_mixer is loaded when a sound device is opened, not with the program: with its codecs
// and synthesiser it brings a score of shared libraries, which a run that makes no sound
// (headless, or with no device) would otherwise load and relocate at every start.
class MixerLibrary {
  public:
    // The loaded calls; null (with `why` set) when the library or one of its calls is missing.
    static const MixerApi* Load(std::string& why);
};

}  // namespace engine
