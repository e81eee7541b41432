#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;  // level held after the decay until the note's end
    double release = 0.05;
};

struct Note {
    double start = 0;     // seconds
    double length = 0.1;  // seconds until the release begins
    double freq = 440;
    double freqEnd = 0;  // glide target; 0 = no glide
    double amp = 0.5;
    Wave wave = Wave::Sine;
    Envelope env;
    double vibrato = 0;  // depth in semitones at 5.5 Hz
    double lowpass = 0;  // one-pole cutoff in Hz; 0 = open
};

// A mono float buffer that notes are mixed into. In loop mode every write wraps around, so a
// tail that runs past the end sounds at the start and the loop has no seam.
class Synth {
  public:
    Synth(double seconds, bool loop = false);

    void note(const Note& n);
    // A bell-like tone: a few inharmonic partials with quick decay.
    void chime(double start, double freq, double amp, double decay);
    // Filtered noise whose cutoff glides from `fromHz` to `toHz`: whooshes, ticks, sparkle.
    void noise(double start, double length, double amp, double fromHz, double toHz, double attack);
    // Plucked string (Karplus-Strong), soft and round.
    void pluck(double start, double freq, double amp, double decay);

    // Soft-clips and scales so the loudest sample is at `peak`.
    void normalize(double peak);
    std::vector<int16_t> pcm() const;
    size_t size() const { return samples_.size(); }

  private:
    void add(int64_t index, double value);

    std::vector<double> samples_;
    bool loop_;
    uint64_t noiseState_ = 0x1234567ull;
};

double noteFreq(int midi);

}  // namespace soundgen
