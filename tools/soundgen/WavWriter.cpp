/*
 * Writes a 44-byte WAV header followed by the samples. Numbers go out byte by byte, lowest first,
 * so the file is the same whatever the byte order of the host.
 */
#include "WavWriter.h"

#include <fstream>

#include "Synth.h"

namespace soundgen {

namespace {
void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.write(b, 4);
}
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(b, 2);
}
}  // namespace

bool WavWriter::write(const std::string& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus the data.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
    // 16-bit mono.
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    // Stream errors stick, so this one check covers a failed open and any write failure seen so
    // far.
    return static_cast<bool>(out);
}

}  // namespace soundgen
