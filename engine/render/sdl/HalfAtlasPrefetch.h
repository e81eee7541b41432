#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

// The stored half-size pictures of some atlases, read on a worker thread while the main thread
// does something else (a window and its renderer opening), so that the first frame uploads them
// without waiting for the disk. Only the stored pictures are read there; a missing or damaged
// one is left to the main thread's usual fallback.
class HalfAtlasPrefetch {
  public:
    // Starts reading `atlases`, in that order; a prefetch still running is cancelled first.
    static void Start(const std::vector<int>& atlases);

    enum class Result { NotAsked, Read, Failed };
    // Waits for `atlas` if it was asked for. On Read, `surface` is the caller's to free.
    static Result Take(int atlas, SDL_Surface*& surface);

    // Stops the worker once it has finished the picture it is reading and frees every picture
    // not taken (the atlases reloaded, the process ending).
    static void Cancel();
};

}  // namespace engine
