/*
 * Drives the static Audio interface over a temporary folder of small tone files: loading, playing,
 * muting, music, delayed sounds and files that cannot be read. Audio keeps its state outside the
 * fixture, so tests open it with Initialise, load the folder, and leave the closing to TearDown.
 * Results are read back through PlayCount, LastPlayed and the captured log rather than by
 * listening. Tests that depend on whether a device opens choose the SDL driver through an
 * environment variable, which has to be set before Initialise.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/AudioSubsystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToneFile.h"

using namespace engine;

namespace {

class AudioFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"sfx_button", "sfx_merge", "sfx_open_gift"})
            WriteTone(folder_ / (std::string(name) + ".wav"));
        // The stray text file makes the expected count of 3 mean something: a loader that took in
        // whatever lies in the folder would answer 4.
        std::ofstream(folder_ / "readme.txt") << "not a sound";
    }
    // Runs before folder_ is destroyed, so the audio is shut down while its sound files still
    // exist, and the next test starts from closed audio.
    void TearDown() override { Audio::Shutdown(); }
    std::string folder() const { return folder_.str(); }
    TempFolder folder_;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid once the variable changes.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

  private:
    // Kept as a pointer, not a copy, so the name must outlive this object; the string literals
    // passed here do.
    const char* name_;
    std::string old_;
};

}  // namespace

// Whether or not a device opens, start-up is one info line and the game goes on.
TEST_F(AudioFolder, StartsWithoutErrorOnDummyAndMissingDrivers) {
    for (const char* driver : {"dummy", "no_such_driver"}) {
        ScopedEnv env("SDL_AUDIODRIVER", driver);
        // Capturing starts before Initialise so that the start-up line is counted; loading and
        // playing must then add nothing to it.
        LogCapture log;
        Audio::Initialise();
        EXPECT_EQ(Audio::LoadSounds(folder()), 3) << driver;
        Audio::Play("sfx_button", 1.5f, 0.5f, 0, 0.01f);
        EXPECT_EQ(Audio::LastPlayed(), "sfx_button");
        for (const LogLine& line : log.Lines())
            EXPECT_EQ(line.level, LogLevel::Info) << driver << ": " << line.text;
        EXPECT_EQ(log.Lines().size(), 1u) << driver;
        // Closes the audio inside the loop so that the second driver gets a start-up of its own.
        Audio::Shutdown();
    }
}

TEST_F(AudioFolder, NoDeviceRunsSilent) {
    ScopedEnv env("SDL_AUDIODRIVER", "no_such_driver");
    EXPECT_FALSE(Audio::Initialise());
    EXPECT_TRUE(Audio::IsSilent());
    Audio::LoadSounds(folder());
    EXPECT_TRUE(Audio::HasSound("sfx_merge"));
    EXPECT_FALSE(Audio::HasSound("readme"));
}

TEST_F(AudioFolder, UnknownNameIsWarnedOnce) {
    Audio::Initialise();
    Audio::LoadSounds(folder());
    LogCapture log;
    Audio::Play("sfx_missing");
    Audio::Play("sfx_missing");
    Audio::PlayMusic("theme");
    // Three failed calls give two lines: one for both plays of sfx_missing and one for the theme.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sfx_missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "theme"));
    EXPECT_EQ(Audio::PlayCount(), 0);
}

TEST_F(AudioFolder, MutedOrClosedPlaysNothingAndReopenKeepsMute) {
    Audio::Initialise();
    Audio::LoadSounds(folder());
    Audio::MuteAll();
    Audio::Play("sfx_button");
    EXPECT_EQ(Audio::PlayCount(), 0);

    // Mute has to survive the close and reopen. After that the sound is unmuted but closed, so the
    // second zero count is owed to the closing alone.
    Audio::CloseAudio();
    Audio::ReopenAudio();
    EXPECT_TRUE(Audio::IsMuted());
    Audio::UnmuteAll();
    Audio::CloseAudio();
    Audio::Play("sfx_button");
    EXPECT_EQ(Audio::PlayCount(), 0);
    Audio::ReopenAudio();
    Audio::Play("sfx_button");
    EXPECT_EQ(Audio::PlayCount(), 1);
}

TEST_F(AudioFolder, DelayedPlayWaitsForRealTime) {
    Audio::Initialise();
    Audio::LoadSounds(folder());
    World world;
    world.time().timeScale = 0;  // a paused game still hears a delayed sound on time
    Audio::Play("sfx_open_gift", 1, 1, 1.1f);
    // Asked for second but due first: 0.25 s falls inside the first 0.3 s step, while 1.1 s is
    // reached on the fourth, at 1.2 s.
    Audio::Play("sfx_merge", 1, 0.75f, 0.25f);
    EXPECT_EQ(Audio::PlayCount(), 0);
    world.Step(0.3f);
    EXPECT_EQ(Audio::PlayCount(), 1);
    EXPECT_EQ(Audio::LastPlayed(), "sfx_merge");
    for (int i = 0; i < 3; ++i) world.Step(0.3f);
    EXPECT_EQ(Audio::PlayCount(), 2);
    EXPECT_EQ(Audio::LastPlayed(), "sfx_open_gift");
    EXPECT_EQ(world.Get<AudioSubsystem>().PendingCount(), 0u);
}

TEST_F(AudioFolder, MusicPausesAndResumes) {
    Audio::Initialise();
    Audio::LoadSounds(folder());
    Audio::PlayMusic("sfx_merge", true);
    EXPECT_EQ(Audio::CurrentMusic(), "sfx_merge");
    Audio::PauseMusic();
    EXPECT_TRUE(Audio::IsMusicPaused());
    Audio::CloseAudio();
    Audio::ReopenAudio();
    EXPECT_TRUE(Audio::IsMusicPaused());  // an ad does not restart music the game paused
    Audio::ResumeMusic();
    EXPECT_FALSE(Audio::IsMusicPaused());
}

TEST_F(AudioFolder, ABrokenWavIsSkippedWithAWarning) {
    std::ofstream(folder_ / "sfx_broken.wav") << "RIFF nonsense";
    Audio::Initialise();
    LogCapture log;
    const int loaded = Audio::LoadSounds(folder());
    // What becomes of the broken file is checked just when a device opened; the absent folder
    // below must answer 0 and warn either way.
    if (!Audio::IsSilent()) {
        EXPECT_EQ(loaded, 3);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "sfx_broken"));
        EXPECT_FALSE(Audio::HasSound("sfx_broken"));
    }
    EXPECT_EQ(Audio::LoadSounds(folder() + "/absent"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "absent"));
}

// Sounds are decoded on their first play, so a body the mixer cannot read only shows then:
// one warning, the sound forgotten, and the others still play.
TEST_F(AudioFolder, ABrokenBodyIsWarnedAtItsFirstPlayOnly) {
    // The length is given because the literal holds zero bytes, at which a plain conversion would
    // stop after five characters. The 16 bytes are RIFF, a four-byte size, WAVE and four bytes of
    // junk, enough for LoadSounds to count the file as a fourth sound.
    std::ofstream(folder_ / "sfx_truncated.wav", std::ios::binary)
        << std::string("RIFF\x04\0\0\0WAVEjunk", 16);
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");  // a device that opens everywhere
    ASSERT_TRUE(Audio::Initialise());
    ASSERT_EQ(Audio::LoadSounds(folder()), 4);
    LogCapture log;
    Audio::Play("sfx_truncated");
    Audio::Play("sfx_truncated");
    Audio::Play("sfx_merge");
    EXPECT_EQ(log.Lines().size(), 2u);  // the failed decode, then "no sound named" once
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot load"));
    EXPECT_FALSE(Audio::HasSound("sfx_truncated"));
    EXPECT_EQ(Audio::LastPlayed(), "sfx_merge");
}
