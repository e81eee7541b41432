/*
 * Turns notes, noise and plucks into samples and sums them into one buffer. Each generator
 * computes its samples in turn and passes them to add, which wraps or drops those outside the
 * buffer; chime is built from several notes. Noise and pluck advance the same random state, so
 * reordering those calls changes the output, though equal call sequences repeat exactly. Mix
 * everything first, then call normalize once, since it reshapes the whole buffer, and read the
 * result with pcm.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// Phase counts cycles, not radians, and only its fraction matters. The square swings to 0.6 where
// the others reach 1.
double oscillator(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * M_PI * p);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(p - 0.5);
        case Wave::Square:
            return p < 0.5 ? 0.6 : -0.6;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}

double envelopeAt(const Envelope& e, double t, double length) {
    double level;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    else
        level = e.sustain;
    if (t > length) {
        // The release starts from the level reached at the note's end, so a note cut short in its
        // attack or decay fades without a jump. Passing a longer length stops the inner call from
        // recursing again.
        double held = envelopeAt(e, length, length + 1);
        double r = (t - length) / e.release;
        return r >= 1 ? 0 : held * (1 - r) * (1 - r);
    }
    return level;
}

}  // namespace

double noteFreq(int midi) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Synth::Synth(double seconds, bool loop)
    : samples_(static_cast<size_t>(seconds * kSampleRate), 0.0), loop_(loop) {}

void Synth::add(int64_t index, double value) {
    const int64_t n = static_cast<int64_t>(samples_.size());
    // The remainder of a negative index is negative in C++, so n is added before the second one:
    // -1 becomes n - 1. Loop mode needs a non-empty buffer.
    if (loop_) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) samples_[index] += value;
}

void Synth::note(const Note& n) {
    const double total = n.length + n.env.release;
    const int64_t first = static_cast<int64_t>(n.start * kSampleRate);
    const int64_t count = static_cast<int64_t>(total * kSampleRate);
    double phase = 0, filtered = 0;
    // Without a lowpass alpha is 1 and the filter passes its input unchanged; at 900 Hz it is
    // about 0.12.
    double alpha = n.lowpass > 0 ? 1 - std::exp(-2 * M_PI * n.lowpass / kSampleRate) : 1;
    for (int64_t i = 0; i < count; ++i) {
        double t = double(i) / kSampleRate;
        double f = n.freq;
        // The glide is even in pitch rather than in Hz: halfway from 400 to 1600 it is at 800.
        if (n.freqEnd > 0) f = n.freq * std::pow(n.freqEnd / n.freq, std::min(1.0, t / total));
        if (n.vibrato > 0) f *= std::pow(2.0, n.vibrato / 12 * std::sin(2 * M_PI * 5.5 * t));
        // Phase is accumulated, not computed as frequency times time, so a changing pitch causes
        // no jumps in the wave.
        phase += f / kSampleRate;
        double v = oscillator(n.wave, phase) * envelopeAt(n.env, t, n.length) * n.amp;
        filtered += alpha * (v - filtered);
        add(first + i, filtered);
    }
}

void Synth::chime(double start, double freq, double amp, double decay) {
    const double partials[][2] = {{1.0, 1.0}, {2.0, 0.45}, {3.01, 0.22}, {4.2, 0.12}};
    for (const auto& p : partials) {
        Note n;
        n.start = start;
        n.length = 0.002;
        n.freq = freq * p[0];
        n.amp = amp * p[1];
        // The length equals the attack, so fading begins at the peak. Higher partials fade sooner:
        // the one at twice the pitch takes half the time.
        n.env = {0.002, 0.0, 1.0, decay / p[0]};
        note(n);
    }
}

void Synth::noise(double start, double length, double amp, double fromHz, double toHz, double attack) {
    const int64_t first = static_cast<int64_t>(start * kSampleRate);
    const int64_t count = static_cast<int64_t>(length * kSampleRate);
    double lp = 0, lp2 = 0;
    for (int64_t i = 0; i < count; ++i) {
        double t = double(i) / count;
        // The state wraps modulo 2 to the 64; its top 53 bits are then scaled to the range -1 up
        // to just below 1.
        noiseState_ = noiseState_ * 6364136223846793005ull + 1442695040888963407ull;
        double white = double(noiseState_ >> 11) / 4503599627370496.0 - 1.0;
        // The ratio needs both frequencies above zero.
        double cutoff = fromHz * std::pow(toHz / fromHz, t);
        double a = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate);
        lp += a * (white - lp);
        lp2 += a * (lp - lp2);
        double tt = t * length;
        double env = std::min(1.0, tt / std::max(attack, 1e-4)) * (1 - t) * (1 - t);
        // Subtracting half of the twice-filtered signal thins out the lows.
        add(first + i, (lp - lp2 * 0.5) * env * amp);
    }
}

void Synth::pluck(double start, double freq, double amp, double decay) {
    // The line holds one cycle, so its length sets the pitch: 440 Hz gives 100 samples.
    const int period = std::max(2, static_cast<int>(kSampleRate / freq));
    std::vector<double> line(period);
    for (int i = 0; i < period; ++i) {
        noiseState_ = noiseState_ * 6364136223846793005ull + 1442695040888963407ull;
        // A soft excitation: noise mixed with a sine hump keeps the pluck warm rather than twangy.
        double white = double(noiseState_ >> 11) / 4503599627370496.0 - 1.0;
        line[i] = 0.5 * white + std::sin(M_PI * i / period);
    }
    const int64_t first = static_cast<int64_t>(start * kSampleRate);
    const int64_t count = static_cast<int64_t>(decay * 3 * kSampleRate);
    // This is the loss per trip round the line, reaching 1/e after decay seconds before the
    // averaging below, which dulls high partials fastest.
    double damping = std::exp(-1.0 / (decay * freq));
    size_t pos = 0;
    double lp = 0;
    for (int64_t i = 0; i < count; ++i) {
        size_t next = (pos + 1) % period;
        double v = line[pos];
        line[pos] = damping * 0.5 * (line[pos] + line[next]);
        pos = next;
        lp += 0.35 * (v - lp);
        // A linear fade brings the end to zero, so stopping after three decay times makes no
        // click.
        double fade = 1.0 - double(i) / count;
        add(first + i, lp * amp * fade);
    }
}

void Synth::normalize(double peak) {
    // The tiny floor keeps a silent buffer from dividing by zero.
    double maxAbs = 1e-9;
    for (double& s : samples_) {
        s = std::tanh(s * 1.2) / 1.2;
        maxAbs = std::max(maxAbs, std::fabs(s));
    }
    for (double& s : samples_) s *= peak / maxAbs;
}

std::vector<int16_t> Synth::pcm() const {
    std::vector<int16_t> out(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        // Clamping keeps a peak above 1 from overflowing 16 bits.
        double v = std::clamp(samples_[i], -1.0, 1.0);
        out[i] = static_cast<int16_t>(std::lround(v * 32767));
    }
    return out;
}

}  // namespace soundgen
