#pragma once

namespace engine {

class Backend;

// Owns the main loop: runs the backend's frames until the app quits or a
// number of frames have run.
class Runner {
  public:
    explicit Runner(Backend& backend) : backend_(backend) {}

    // Runs until quit, or at most `maxFrames` frames when it is not negative.
    // Returns the number of frames run.
    long long Run(long long maxFrames = -1);

  private:
    Backend& backend_;
};

}  // namespace engine
