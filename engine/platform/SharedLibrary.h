#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// A library opened while the game runs rather than with the program, for the ones whose
// dependencies cost every start and which only some runs need.
class SharedLibrary {
  public:
    // The first of `names` that opens (the desktop's versioned name first, then the plain
    // name a phone's package carries); null, with `why` set, when none does. Kept open.
    static void* OpenFirst(std::initializer_list<const char*> names, std::string& why);

    // Sets `out` to the library's function `name`; false, with `why` set, when it has none.
    template <class Fn>
    static bool Resolve(void* library, const char* name, Fn& out, std::string& why) {
        out = reinterpret_cast<Fn>(Function(library, name));
        if (!out) why = std::string("the library has no ") + name;
        return out != nullptr;
    }

  private:
    static void* Function(void* library, const char* name);
};

}  // namespace engine
