// The driver's command language: every line of the input parsed as a command, as a script is.
#include <sstream>

#include "app/DriverCommand.h"
#include "fuzz/support/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScratch::Get().BeginInput();
    std::istringstream script{std::string(FuzzScratch::Text(data, size))};
    for (std::string line; std::getline(script, line);) {
        ParsedCommand parsed = ParseDriverCommand(line);
        if (parsed.command) DriverCommandName(parsed.command->kind);
    }
    return 0;
}
