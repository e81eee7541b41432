#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Hands an address to the system to open (a store page, a web page). The game only ever opens
// addresses it builds itself from its own settings. A window build installs SystemUrlOpener;
// until something is installed the address is only logged and recorded, which is what
// headless runs want.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the system could not be asked (logged).
    virtual bool Open(const std::string& url) = 0;

    // Opens through the installed opener.
    static bool OpenUrl(const std::string& url);
    // Null puts the logging default back.
    static void Install(std::unique_ptr<UrlOpener> opener);
};

// The desktop's opener: runs xdg-open with the address as its single argument, no shell in
// between, and does not wait for it.
class SystemUrlOpener : public UrlOpener {
  public:
    static constexpr const char* kProgram = "xdg-open";
    bool Open(const std::string& url) override;
    // The argument list handed to the program, for tests.
    static std::vector<std::string> Arguments(const std::string& url);
};

}  // namespace engine
