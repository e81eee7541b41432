/*
 * Plays sound effects and music through SDL_mixer, and runs silently when no device can be opened.
 * LoadSounds registers files by name, Play either hands a delayed sound to AudioSubsystem or goes
 * to PlayNow, and PlayNow decodes a sound the first time it is heard. The state is split in two:
 * the device with its chunks lasts as long as the process, while mute, pause and play counts
 * belong to the current world. Calls to the mixer go through Mix(), which needs a loaded mixer, so
 * public methods check deviceOpen first or touch only chunks that an open device made.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/audio/AudioSubsystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SampleResampler.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldOwnedState.h"

namespace engine {

namespace {

constexpr int kMixChannels = 32;
// Reaching this limit empties the whole cache of variants.
constexpr size_t kMaxVariants = 256;

struct Sound {
    std::string path;
    Mix_Chunk* chunk = nullptr;  // decoded on first play; null while silent or not yet played
};

// The device and what is loaded into it belong to the process: there is one sound card.
struct AudioDevice {
    const MixerApi* mix = nullptr;  // set while the device is open
    // Set even when opening failed, so Initialise tries once and not again until Shutdown.
    bool initialised = false;
    bool deviceOpen = false;
    // Kept apart from deviceOpen, because SDL's audio can be started and the mixer still fail; it
    // must be quit in that case too.
    bool sdlAudioStarted = false;
    int frequency = 44100;
    int channels = 2;
    // The resampler reads samples as int16_t, so variants are made only while this holds.
    bool sixteenBit = true;
    Mix_Music* music = nullptr;
    std::map<std::string, Sound> sounds;
    // Pitched or shortened copies, made once per (sound, pitch, start).
    std::map<std::string, Mix_Chunk*> variants;
};

// What the game asked of it belongs to the world.
struct AudioState {
    bool muted = false;
    // Closed pauses what is playing, muted only turns the volume to zero; new effects are dropped
    // in both cases.
    bool closed = false;
    // The game's own pause, remembered so that ReopenAudio does not start music the game had
    // stopped.
    bool musicPaused = false;
    std::string currentMusic;
    std::set<std::string> warnedUnknown;
    long long playCount = 0;
    std::string lastPlayed;
};

AudioDevice& Device() {
    static AudioDevice device;
    return device;
}

// Only called while the device is open, which is when the mixer is loaded.
const MixerApi& Mix() {
    return *Device().mix;
}

AudioState& State() {
    static AudioState fallback;
    return WorldOwnedState<AudioState>::Of(fallback);
}

// With no device the map is empty and Mix() is not reached. SDL_mixer stops a channel whose chunk
// is freed, so a variant still playing is cut off.
void FreeVariants() {
    for (auto& [key, chunk] : Device().variants) Mix().FreeChunk(chunk);
    Device().variants.clear();
}

void FreeMusic() {
    if (Device().music) Mix().FreeMusic(Device().music);
    Device().music = nullptr;
}

// A chunk owning a copy of `samples`, freed by Mix_FreeChunk.
Mix_Chunk* MakeChunk(const std::vector<int16_t>& samples) {
    // Both blocks come from SDL_malloc because the mixer releases them with SDL's own free.
    const Uint32 bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!buffer || !chunk) {
        SDL_free(buffer);
        SDL_free(chunk);
        return nullptr;
    }
    std::memcpy(buffer, samples.data(), bytes);
    // This flag tells the mixer that the chunk owns its buffer and must free it too.
    chunk->allocated = 1;
    chunk->abuf = buffer;
    chunk->alen = bytes;
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

std::string VariantKey(const std::string& name, float pitch, float startTimeSeconds) {
    // Pitch is rounded to hundredths and the start to milliseconds: pitch 1.256 from 0.25 s gives
    // "name|126|250", so nearly equal requests share one copy.
    return name + "|" + std::to_string(std::lround(pitch * 100)) + "|" +
           std::to_string(std::lround(startTimeSeconds * 1000));
}

// The chunk to play for these settings; null when there is nothing to hear.
Mix_Chunk* ChunkFor(const std::string& name, Mix_Chunk* original, float pitch, float startTimeSeconds) {
    AudioDevice& device = Device();
    // A pitch this close to 1 would round to 100 in the key anyway, so 1.004 plays the original
    // without a copy.
    const bool plain = std::fabs(pitch - 1) < 0.005f && startTimeSeconds <= 0;
    if (plain || !device.sixteenBit) return original;  // other mixer formats play unpitched
    const std::string key = VariantKey(name, pitch, startTimeSeconds);
    if (auto it = device.variants.find(key); it != device.variants.end()) return it->second;
    if (device.variants.size() >= kMaxVariants) FreeVariants();
    const size_t frameBytes = sizeof(int16_t) * size_t(device.channels);
    // alen counts bytes. In 16-bit stereo a frame is 4 bytes, so 176400 bytes are 44100 frames,
    // and a start at 0.5 s is frame 22050 at 44100 Hz.
    const size_t frames = original->alen / frameBytes;
    const size_t startFrame = static_cast<size_t>(std::max(0.0f, startTimeSeconds) * float(device.frequency));
    std::vector<int16_t> samples = SampleResampler::Resample(reinterpret_cast<const int16_t*>(original->abuf),
                                                             frames, device.channels, pitch, startFrame);
    if (samples.empty()) return nullptr;
    Mix_Chunk* chunk = MakeChunk(samples);
    if (chunk) device.variants[key] = chunk;
    return chunk;
}

// "RIFF", a size and "WAVE": enough to tell a sound from a stray file without decoding it.
bool LooksLikeWav(const std::string& path) {
    char header[12] = {};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than the 12 bytes fails here.
    if (!in.read(header, sizeof header)) return false;
    return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

// Decodes a registered sound for the open device. A body the mixer cannot read is warned
// about once and the sound is forgotten, so it is neither retried nor counted as known.
bool Decode(std::map<std::string, Sound>::iterator sound) {
    // The mixer converts the sound to the format of the open device, so this must not run before
    // the device is open. The final 1 makes it close the file itself, also on failure.
    sound->second.chunk = Mix().LoadWAV_RW(SDL_RWFromFile(sound->second.path.c_str(), "rb"), 1);
    if (sound->second.chunk) return true;
    Log::Warning("Audio: cannot load '" + sound->second.path + "': " + SDL_GetError());
    // This invalidates the caller's iterator, so after a false result the caller must not touch
    // it.
    Device().sounds.erase(sound);
    return false;
}

// On failure `why` holds the reason, and sdlAudioStarted tells Initialise whether there is
// something to undo.
bool OpenDevice(std::string& why) {
    AudioDevice& device = Device();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    device.sdlAudioStarted = true;
    device.mix = MixerLibrary::Load(why);
    if (!device.mix) return false;
    if (Mix().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        why = SDL_GetError();
        return false;
    }
    Uint16 format = 0;
    // The device may not run as requested, and the frame arithmetic in ChunkFor needs the real
    // rate and channel count.
    Mix().QuerySpec(&device.frequency, &format, &device.channels);
    device.sixteenBit = format == AUDIO_S16SYS;
    Mix().AllocateChannels(kMixChannels);
    return true;
}

void ApplyVolumes() {
    if (!Device().deviceOpen) return;
    // The master volume covers effects only, so music is set separately. Each channel keeps its
    // own volume, which is why unmuting brings back the former loudness.
    Mix().MasterVolume(State().muted ? 0 : MIX_MAX_VOLUME);
    Mix().VolumeMusic(State().muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace

bool Audio::Initialise() {
    AudioDevice& device = Device();
    if (device.initialised) return device.deviceOpen;
    device.initialised = true;
    std::string why;
    device.deviceOpen = OpenDevice(why);
    if (device.deviceOpen) {
        const char* driver = SDL_GetCurrentAudioDriver();
        Log::Info(std::string("Audio: device open (driver ") + (driver ? driver : "?") + ", " +
                  std::to_string(device.frequency) + " Hz)");
        // Must follow the setting of deviceOpen, without which it does nothing. It applies a mute
        // asked for before the device was open.
        ApplyVolumes();
    } else {
        if (device.sdlAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device.sdlAudioStarted = false;
        Log::Info("Audio: no audio device (" + why + "); running silent");
    }
    return device.deviceOpen;
}

// Chunks and music are freed while the mixer is still open and its functions are at hand.
// Resetting both structs at the end also forgets the registered sounds and lets Initialise open
// the device again.
void Audio::Shutdown() {
    AudioState& state = State();
    AudioDevice& device = Device();
    FreeVariants();
    FreeMusic();
    for (auto& [name, sound] : device.sounds)
        if (sound.chunk) Mix().FreeChunk(sound.chunk);
    if (device.deviceOpen) Mix().CloseAudio();
    if (device.sdlAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = AudioDevice{};
    state = AudioState{};
}

bool Audio::IsSilent() {
    return !Device().deviceOpen;
}

// Works without a device, since it only registers paths, and returns how many files were accepted.
// The name is the file name without its extension: click.wav becomes "click".
int Audio::LoadSounds(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Log::Warning("Audio: sound folder '" + folder + "' does not exist");
        return 0;
    }
    AudioState& state = State();
    AudioDevice& device = Device();
    int loaded = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".wav") continue;
        const std::string name = entry.path().stem().string();
        Sound sound{entry.path().string(), nullptr};
        // Only the header is read now: decoding every sound before the first frame cost the
        // start-up more than anything else but the pictures, for sounds a session may never play.
        if (!LooksLikeWav(sound.path)) {
            Log::Warning("Audio: cannot load '" + sound.path + "': not a RIFF/WAVE file");
            continue;
        }
        if (auto old = device.sounds.find(name); old != device.sounds.end() && old->second.chunk) {
            FreeVariants();  // they were made from the chunk about to go
            Mix().FreeChunk(old->second.chunk);
        }
        // The new entry has no chunk, so a sound registered again is decoded afresh on its next
        // play.
        device.sounds[name] = sound;
        state.warnedUnknown.erase(name);
        ++loaded;
    }
    return loaded;
}

bool Audio::HasSound(const std::string& name) {
    return Device().sounds.count(name) > 0;
}

void Audio::Play(const std::string& name, float pitch, float volume, float delaySeconds,
                 float startTimeSeconds) {
    World* world = World::CurrentOrNull();
    // The due time is absolute: 0.5 s asked for at 12.0 s is played at 12.5 s. Without a world
    // there is nothing to schedule on, and the sound plays at once.
    if (delaySeconds > 0 && world) {
        const double at = world->time().realtimeSinceStartup + delaySeconds;
        world->Get<AudioSubsystem>().Schedule(name, pitch, volume, at, startTimeSeconds);
        return;
    }
    PlayNow(name, pitch, volume, startTimeSeconds);
}

// The order of the checks matters. An unknown name is warned about even while muted, a muted or
// closed play is not counted, and a play without a device is counted although nothing is heard.
void Audio::PlayNow(const std::string& name, float pitch, float volume, float startTimeSeconds) {
    AudioState& state = State();
    AudioDevice& device = Device();
    auto it = device.sounds.find(name);
    if (it == device.sounds.end()) {
        if (state.warnedUnknown.insert(name).second) Log::Warning("Audio: no sound named '" + name + "'");
        return;
    }
    if (state.muted || state.closed) return;
    ++state.playCount;
    state.lastPlayed = name;
    if (!device.deviceOpen) return;  // silent
    if (!it->second.chunk && !Decode(it)) return;
    Mix_Chunk* chunk = ChunkFor(name, it->second.chunk, pitch, startTimeSeconds);
    if (!chunk) return;
    // The arguments mean the first free channel, no repeats and no time limit.
    const int channel = Mix().PlayChannelTimed(-1, chunk, 0, -1);
    if (channel < 0) return;  // every channel busy: this one is not heard
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // Set on every play because a channel keeps the volume of the sound before it. A volume of 0.5
    // becomes 64 of 128.
    Mix().Volume(channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

void Audio::MuteAll() {
    State().muted = true;
    ApplyVolumes();
}

void Audio::UnmuteAll() {
    State().muted = false;
    ApplyVolumes();
}

bool Audio::IsMuted() {
    return State().muted;
}

// Pauses without closing the device, so ReopenAudio can carry on where the sounds stopped.
void Audio::CloseAudio() {
    AudioState& state = State();
    AudioDevice& device = Device();
    state.closed = true;
    if (!device.deviceOpen) return;
    Mix().Pause(-1);
    Mix().PauseMusic();
}

void Audio::ReopenAudio() {
    AudioState& state = State();
    AudioDevice& device = Device();
    state.closed = false;
    if (!device.deviceOpen) return;
    Mix().Resume(-1);
    if (!state.musicPaused) Mix().ResumeMusic();
}

bool Audio::IsAudioClosed() {
    return State().closed;
}

// Music uses the same names as the effects but is streamed from its file. The name is noted before
// the device check, so CurrentMusic answers in a silent run too.
void Audio::PlayMusic(const std::string& name, bool loop) {
    AudioState& state = State();
    AudioDevice& device = Device();
    auto it = device.sounds.find(name);
    if (it == device.sounds.end()) {
        if (state.warnedUnknown.insert(name).second) Log::Warning("Audio: no music named '" + name + "'");
        return;
    }
    state.currentMusic = name;
    state.musicPaused = false;
    if (!device.deviceOpen) return;
    FreeMusic();
    device.music = Mix().LoadMUS(it->second.path.c_str());
    if (!device.music) {
        Log::Warning("Audio: cannot stream '" + it->second.path + "': " + SDL_GetError());
        return;
    }
    Mix().PlayMusic(device.music, loop ? -1 : 1);
    // Music started while closed waits paused until ReopenAudio resumes it.
    if (state.closed) Mix().PauseMusic();
}

void Audio::PauseMusic() {
    State().musicPaused = true;
    if (Device().deviceOpen) Mix().PauseMusic();
}

void Audio::ResumeMusic() {
    State().musicPaused = false;
    // While closed only the flag changes, and ReopenAudio acts on it later.
    if (Device().deviceOpen && !State().closed) Mix().ResumeMusic();
}

bool Audio::IsMusicPaused() {
    return State().musicPaused;
}
const std::string& Audio::CurrentMusic() {
    return State().currentMusic;
}
long long Audio::PlayCount() {
    return State().playCount;
}
const std::string& Audio::LastPlayed() {
    return State().lastPlayed;
}

}  // namespace engine
