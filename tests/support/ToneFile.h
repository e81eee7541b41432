#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

// A short mono 16-bit sine tone, enough for the mixer to load: tests that play a sound need a
// body the mixer can decode, since sounds are decoded on their first play.
inline void WriteTone(const std::filesystem::path& path, int frames = 2205) {
    std::ofstream out(path, std::ios::binary);
    auto le = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const uint32_t dataBytes = uint32_t(frames) * 2;
    out << "RIFF";
    le(36 + dataBytes, 4);
    out << "WAVEfmt ";
    le(16, 4);
    le(1, 2);  // PCM
    le(1, 2);  // mono
    le(22050, 4);
    le(22050 * 2, 4);
    le(2, 2);
    le(16, 2);
    out << "data";
    le(dataBytes, 4);
    for (int i = 0; i < frames; ++i) le(uint16_t(int16_t(8000 * std::sin(i * 0.1))), 2);
}
