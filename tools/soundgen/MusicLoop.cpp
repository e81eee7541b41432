/*
 * Composes the loop from two tables, one chord per bar and one melody step per eighth, and mixes
 * pads, bass and melody into a looping Synth. The melody is stored as positions within the chord,
 * so changing a chord moves its melody too. Levels are normalised once, after the last note is in.
 */
#include "MusicLoop.h"

#include <cmath>

namespace soundgen {

namespace {

// All four tones sound in the pad, and melody degrees index them, so a degree must be -1 or 0 to
// 3.
struct Chord {
    int root;      // midi note of the bass
    int tones[4];  // pad voicing
};

// C - Am - F - G - C - Em - F - G
const Chord kProgression[MusicLoop::kBars] = {
    {48, {60, 64, 67, 71}}, {45, {60, 64, 69, 72}}, {41, {60, 65, 69, 72}}, {43, {59, 62, 67, 71}},
    {48, {60, 64, 67, 72}}, {40, {59, 64, 67, 71}}, {41, {57, 60, 65, 69}}, {43, {59, 62, 65, 67}},
};

// One melody note per eighth; -1 rests. Degrees index the chord's pad tones, raised an octave.
const int kMelody[MusicLoop::kBars][8] = {
    {0, -1, 2, 1, -1, 2, 3, -1}, {3, -1, 2, -1, 1, 2, -1, 0},  {1, -1, 2, 3, -1, 2, 1, -1},
    {2, -1, 3, -1, 2, 1, 0, -1}, {0, 1, 2, -1, 3, -1, 2, -1},  {2, -1, 1, 2, -1, 3, -1, 1},
    {3, -1, 2, -1, 1, -1, 0, 1}, {2, 3, -1, 2, -1, 1, -1, -1},
};

}  // namespace

Synth MusicLoop::render() {
    // At 96 beats per minute a beat lasts 0.625 s and a bar 2.5 s, so eight bars fill 20 s.
    const double beat = 60.0 / kBeatsPerMinute;
    const double bar = beat * 4;
    Synth s(bar * kBars, true);
    for (int b = 0; b < kBars; ++b) {
        const Chord& chord = kProgression[b];
        const double t0 = b * bar;
        for (int i = 0; i < 4; ++i) {
            // Two saws 0.06 semitones either side of the pitch drift against each other and
            // thicken the pad.
            for (double detune : {-0.06, 0.06}) {
                Note pad;
                pad.start = t0;
                pad.length = bar;
                pad.freq = noteFreq(chord.tones[i]) * std::pow(2.0, detune / 12);
                pad.amp = 0.05;
                pad.wave = Wave::Saw;
                // The release of 1 s carries each chord into the next bar, and the last one wraps
                // into the first.
                pad.env = {0.8, 0.5, 0.8, 1.0};
                pad.lowpass = 900;
                pad.vibrato = 0.03;
                s.note(pad);
            }
        }
        // Bass falls on beats one and three, held 1 s with 0.3 s of release against a spacing of
        // 1.25 s, so notes barely overlap.
        for (int half = 0; half < 2; ++half) {
            Note bass;
            bass.start = t0 + half * 2 * beat;
            bass.length = beat * 1.6;
            bass.freq = noteFreq(chord.root);
            bass.amp = 0.22;
            bass.wave = Wave::Triangle;
            bass.env = {0.01, 0.3, 0.6, 0.3};
            bass.lowpass = 500;
            s.note(bass);
        }
        for (int e = 0; e < 8; ++e) {
            int degree = kMelody[b][e];
            if (degree < 0) continue;
            double start = t0 + e * beat / 2;
            // In bar 0, step 2 holds degree 2, which is tone 67: the pluck plays 79 at 0.625 s and
            // a faint chime doubles it at 91.
            s.pluck(start, noteFreq(chord.tones[degree] + 12), 0.28, 0.45);
            s.chime(start, noteFreq(chord.tones[degree] + 24), 0.025, 0.5);
        }
    }
    s.normalize(0.32);
    return s;
}

}  // namespace soundgen
