#pragma once
#include <string>

namespace engine {

// The game's audio toolkit: sounds by name over SDL2_mixer.
//
// Without an audio device (a server, a CI box, SDL_AUDIODRIVER set to a driver
// that cannot open) everything still works and is merely silent; that is one
// info line in the log, never an error. The dummy driver opens normally and
// mixes into nowhere.
//
// Two independent ways to be quiet: MuteAll (the player's sound setting) and
// CloseAudio (while an ad plays). Reopening after an ad leaves a muted game muted.
//
// The device and the loaded sounds are the process's (there is one sound card); muting,
// closing, music and the play counts belong to the current world
// (engine/core/WorldOwnedState.h), which starts from what was set before it; with no world a
// store outside any world is used.
class Audio {
  public:
    // Opens the device; safe to call again. Returns false when running silent.
    static bool Initialise();
    static void Shutdown();
    static bool IsSilent();

    // Registers every "<name>.wav" of the folder under <name>; returns how many. A sound is
    // decoded when it is first played on an open device, never before and never while
    // silent. A missing folder, a file that is no WAV, or (at its first play) a body the
    // mixer cannot read is a warning.
    static int LoadSounds(const std::string& folder);
    static bool HasSound(const std::string& name);

    // pitch 1 is the sound as recorded, 2 an octave up (clamped to [0.1, 4]);
    // volume 0..1; a delay waits real seconds (not scaled game time); a start
    // time skips into the sound. An unknown name is warned about once.
    static void Play(const std::string& name, float pitch = 1, float volume = 1, float delaySeconds = 0,
                     float startTimeSeconds = 0);

    static void MuteAll();
    static void UnmuteAll();
    static bool IsMuted();

    // Around an ad: everything pauses and new sounds are dropped until reopened.
    static void CloseAudio();
    static void ReopenAudio();
    static bool IsAudioClosed();

    // Music is a sound of the loaded folder streamed as background music.
    static void PlayMusic(const std::string& name, bool loop = true);
    static void PauseMusic();
    static void ResumeMusic();
    static bool IsMusicPaused();
    static const std::string& CurrentMusic();

    // Sounds that reached the mixer (or would have, when silent); for tests and the dump.
    static long long PlayCount();
    static const std::string& LastPlayed();

  private:
    friend class AudioSubsystem;
    static void PlayNow(const std::string& name, float pitch, float volume, float startTimeSeconds);
};

}  // namespace engine
