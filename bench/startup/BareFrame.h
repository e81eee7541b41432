#pragma once
#include <SDL.h>

#include <cstdio>

// What both bare programs do once their renderer exists: present one black frame, tell the
// timing (which reads the first frame and the resident memory then, as it does the game's)
// and wait until it closes their input.
inline void PresentOneFrameAndWait(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("{\"presented\":1}");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}
