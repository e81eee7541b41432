#pragma once
// A data folder of the test's own, as on a fresh installation: saves and stored settings go to an
// empty temporary folder, and the settings start empty. The folder the test program was using
// comes back when it goes out of scope, so no test leaves the next one pointing at a removed
// folder or reading what it stored.
#include <string>

#include "tests/support/TempFolder.h"

class FreshDataFolder : public TempFolder {
  public:
    FreshDataFolder();
    ~FreshDataFolder();
    FreshDataFolder(const FreshDataFolder&) = delete;
    FreshDataFolder& operator=(const FreshDataFolder&) = delete;

    // The data folder in use before this one.
    const std::string& previous() const { return previous_; }

  private:
    std::string previous_;
};
