/*
 * Opens libraries and looks up their functions through SDL's loader.
 */
#include "engine/platform/SharedLibrary.h"

#include <SDL.h>

namespace engine {

void* SharedLibrary::OpenFirst(std::initializer_list<const char*> names, std::string& why) {
    for (const char* name : names)
        if (void* library = SDL_LoadObject(name)) return library;
    // Names the first candidate, while SDL's text comes from the last attempt; "?" stands in when
    // the list is empty.
    why = std::string("cannot load ") + (names.size() ? *names.begin() : "?") + ": " + SDL_GetError();
    return nullptr;
}

void* SharedLibrary::Function(void* library, const char* name) {
    return SDL_LoadFunction(library, name);
}

}  // namespace engine
