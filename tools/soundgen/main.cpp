// Synthesises the game's sound effects and music loop into WAV files. Deterministic: the same
// source always writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "MusicLoop.h"
#include "SoundEffects.h"
#include "WavWriter.h"

// Writes one WAV per effect and then the music loop, stopping at the first failure and leaving the
// files already written. Returns 2 for a wrong argument count, 1 for a failed write and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: md_soundgen OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code ec;
    // With an error code this call reports failure without throwing; if the directory cannot be
    // made, the first write below fails and ends the run.
    std::filesystem::create_directories(dir, ec);
    int written = 0;
    for (const auto& sound : soundgen::SoundEffects::all()) {
        if (!soundgen::WavWriter::write(dir + "/" + sound.name + ".wav", sound.synth.pcm())) {
            std::fprintf(stderr, "md_soundgen: cannot write %s.wav\n", sound.name.c_str());
            return 1;
        }
        ++written;
    }
    soundgen::Synth music = soundgen::MusicLoop::render();
    if (!soundgen::WavWriter::write(dir + "/music_loop.wav", music.pcm())) {
        std::fprintf(stderr, "md_soundgen: cannot write music_loop.wav\n");
        return 1;
    }
    // The duration comes from the sample count: 882000 samples at 44100 per second print as 20.0
    // s.
    std::printf("md_soundgen: %d effects and a %.1f s music loop in %s\n", written,
                double(music.size()) / soundgen::kSampleRate, dir.c_str());
    return 0;
}
