#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// 16-bit mono PCM WAV at the synth's sample rate.
class WavWriter {
  public:
    static bool write(const std::string& path, const std::vector<int16_t>& samples);
};

}  // namespace soundgen
