/*
 * Builds every effect as its own short Synth: a helper layers tones, chimes and noise at fixed
 * times, normalises the mix and returns it, and all() collects the results under their names.
 * These buffers do not loop, so sound past the end is dropped and the length must cover the last
 * tail. Since the mix is rescaled at the end, layer amplitudes set the balance between layers and
 * the normalise peak sets the final level.
 */
#include "SoundEffects.h"

namespace soundgen {

namespace {

// Vibrato and lowpass stay at their defaults, which are off; helpers that want them change the
// returned note before mixing it in. A freqEnd of 0 keeps the pitch steady.
Note tone(double start, double length, double freq, double amp, Wave wave, Envelope env, double freqEnd = 0) {
    Note n;
    n.start = start;
    n.length = length;
    n.freq = freq;
    n.freqEnd = freqEnd;
    n.amp = amp;
    n.wave = wave;
    n.env = env;
    return n;
}

Synth button() {
    Synth s(0.14);
    // The glide covers length plus release, here 0.08 s, but the envelope has dropped to about 3
    // percent by 0.03 s, so mostly the start of the fall is heard.
    s.note(tone(0, 0.03, 1100, 0.8, Wave::Sine, {0.001, 0.03, 0, 0.05}, 520));
    s.noise(0, 0.02, 0.25, 6000, 3000, 0.001);
    s.normalize(0.7);
    return s;
}

// A lower relative of button(): the glide falls from 700 to 330 Hz, with a steady, quieter 1400 Hz
// layer on top and no noise.
Synth buttonPress() {
    Synth s(0.12);
    s.note(tone(0, 0.025, 700, 0.8, Wave::Triangle, {0.001, 0.025, 0, 0.06}, 330));
    s.note(tone(0, 0.02, 1400, 0.2, Wave::Sine, {0.001, 0.02, 0, 0.03}));
    s.normalize(0.6);
    return s;
}

Synth purchase() {
    Synth s(0.7);
    s.chime(0, noteFreq(83), 0.5, 0.25);
    // The second chime is five semitones higher and rings longer, ending near 0.53 s, inside the
    // 0.7 s buffer.
    s.chime(0.08, noteFreq(88), 0.6, 0.45);
    s.noise(0.08, 0.3, 0.08, 9000, 12000, 0.005);
    s.normalize(0.7);
    return s;
}

Synth merge() {
    Synth s(0.8);
    // A sweep from 300 up to 900 Hz leads into the rising chimes, which begin at 0.05 s while it
    // is still sounding.
    s.note(tone(0, 0.06, 300, 0.7, Wave::Sine, {0.002, 0.06, 0, 0.05}, 900));
    const int arp[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) s.chime(0.05 + i * 0.055, noteFreq(arp[i]), 0.35, 0.3);
    s.noise(0.05, 0.45, 0.07, 7000, 14000, 0.01);
    s.normalize(0.75);
    return s;
}

Synth finish() {
    Synth s(0.6);
    s.chime(0, noteFreq(79), 0.45, 0.2);
    s.chime(0.09, noteFreq(84), 0.55, 0.35);
    // A soft low note, two octaves below the second chime, gives the pair some body.
    s.note(tone(0, 0.1, noteFreq(60), 0.25, Wave::Triangle, {0.005, 0.1, 0.3, 0.15}));
    s.normalize(0.65);
    return s;
}

Synth openGift() {
    Synth s(1.1);
    // The noise attack lasts 0.25 s, the moment the first chime enters. The last chime starts at
    // 0.61 s and dies away near 1.01 s.
    s.noise(0, 0.5, 0.25, 400, 6000, 0.25);
    const int arp[] = {67, 71, 74, 79, 83, 86, 91};
    for (int i = 0; i < 7; ++i) s.chime(0.25 + i * 0.06, noteFreq(arp[i]), 0.3, 0.4);
    s.noise(0.3, 0.7, 0.06, 9000, 14000, 0.02);
    s.normalize(0.75);
    return s;
}

Synth unlock() {
    Synth s(1.4);
    Envelope brass{0.01, 0.08, 0.6, 0.12};
    const int steps[] = {72, 76, 79};
    // Three short notes 0.11 s apart climb the chord; the full chord enters at 0.33 s, exactly
    // where a fourth step would fall.
    for (int i = 0; i < 3; ++i) {
        Note n = tone(i * 0.11, 0.09, noteFreq(steps[i]), 0.35, Wave::Square, brass);
        // The lowpass takes the harsh upper harmonics off the square wave.
        n.lowpass = 2500;
        s.note(n);
    }
    for (int m : {72, 76, 79, 84}) {
        Note n = tone(0.33, 0.55, noteFreq(m), 0.22, Wave::Square, {0.01, 0.2, 0.5, 0.4});
        n.lowpass = 3000;
        n.vibrato = 0.08;
        s.note(n);
    }
    s.chime(0.33, noteFreq(96), 0.2, 0.6);
    s.noise(0.33, 0.8, 0.05, 8000, 14000, 0.02);
    s.normalize(0.75);
    return s;
}

Synth hyper() {
    Synth s(1.1);
    Note sweep = tone(0, 0.8, 180, 0.45, Wave::Saw, {0.05, 0.2, 0.8, 0.25}, 1400);
    sweep.lowpass = 2200;
    s.note(sweep);
    // The copy keeps the filter and envelope but is slightly sharp, so the two beat at 2 Hz at the
    // start and up to 15 Hz at the end of the sweep.
    Note sweep2 = sweep;
    sweep2.freq = 182;
    sweep2.freqEnd = 1415;
    s.note(sweep2);
    s.noise(0, 0.9, 0.35, 300, 8000, 0.3);
    s.chime(0.75, noteFreq(88), 0.3, 0.3);
    s.normalize(0.75);
    return s;
}

Synth speedUp() {
    Synth s(0.45);
    s.noise(0, 0.35, 0.5, 500, 9000, 0.12);
    // The tone rises two octaves in 0.3 s alongside the brightening noise.
    s.note(tone(0, 0.2, 400, 0.3, Wave::Triangle, {0.01, 0.2, 0.2, 0.1}, 1600));
    s.normalize(0.7);
    return s;
}

Synth cancel() {
    Synth s(0.4);
    Note a = tone(0, 0.09, noteFreq(64), 0.4, Wave::Square, {0.005, 0.08, 0.3, 0.05});
    a.lowpass = 1800;
    s.note(a);
    // The second note starts five semitones below the first and sags two more, so the whole effect
    // falls.
    Note b = tone(0.12, 0.12, noteFreq(59), 0.4, Wave::Square, {0.005, 0.1, 0.3, 0.12}, noteFreq(57));
    b.lowpass = 1500;
    s.note(b);
    s.normalize(0.6);
    return s;
}

Synth idleEarnings() {
    Synth s(1.4);
    const int pitches[] = {84, 88, 86, 91, 89, 93, 91, 96};
    // The pitches climb in a zigzag, and each chime is a little louder than the last, from 0.3 up
    // to 0.51.
    for (int i = 0; i < 8; ++i) s.chime(i * 0.09, noteFreq(pitches[i]), 0.3 + 0.03 * i, 0.3);
    s.noise(0.0, 1.0, 0.05, 8000, 13000, 0.05);
    s.normalize(0.7);
    return s;
}

Synth clickBox() {
    Synth s(0.25);
    // The note ends before its decay does, so the release starts from about 0.68 of full level and
    // gives the thump its tail.
    s.note(tone(0, 0.02, 260, 0.8, Wave::Sine, {0.001, 0.06, 0, 0.08}, 140));
    s.noise(0, 0.06, 0.5, 2500, 800, 0.001);
    s.note(tone(0.005, 0.01, 900, 0.2, Wave::Triangle, {0.001, 0.02, 0, 0.03}));
    s.normalize(0.7);
    return s;
}

}  // namespace

// Synthesises everything afresh on each call. The names become file names in main, so they must be
// unique or a later sound would overwrite an earlier one.
std::vector<NamedSound> SoundEffects::all() {
    std::vector<NamedSound> sounds;
    sounds.push_back({"sfx_button", button()});
    sounds.push_back({"sfx_purchase", purchase()});
    sounds.push_back({"sfx_merge", merge()});
    sounds.push_back({"sfx_finish", finish()});
    sounds.push_back({"sfx_open_gift", openGift()});
    sounds.push_back({"sfx_unlock", unlock()});
    sounds.push_back({"sfx_hyper", hyper()});
    sounds.push_back({"sfx_speed_up", speedUp()});
    sounds.push_back({"sfx_cancel", cancel()});
    sounds.push_back({"sfx_idle_earnings", idleEarnings()});
    sounds.push_back({"sfx_click_box", clickBox()});
    sounds.push_back({"ButtonPress", buttonPress()});
    return sounds;
}

}  // namespace soundgen
