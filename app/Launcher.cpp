/*
 * Turns the arguments into one outcome, tested in order: help, version, argument errors, the save
 * inspector, the game. Errors come after help and version, so those two still answer beside a bad
 * argument. The inspector returns before a GameApp exists, so none of the game's set-up runs for
 * it.
 */
#include "app/Launcher.h"

#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "game/persistence/SaveInspector.h"

namespace {

int RunInspector(const CommandLine& cl) {
    InspectorResult r;
    // Decoding wins when both a save to decode and one to encode are named.
    if (!cl.decodeSave.empty()) {
        r = SaveInspector::DecodeSave(cl.decodeSave);
    } else {
        if (cl.output.empty()) {
            std::cerr << "--encode-save needs --output FILE\n";
            return 2;
        }
        std::optional<SaveFileKind> kind;
        // Without --kind the optional goes on empty; a name ParseKind does not know ends with
        // status 2.
        if (!cl.encodeKind.empty()) {
            kind = SaveInspector::ParseKind(cl.encodeKind);
            if (!kind) {
                std::cerr << "unknown --kind '" << cl.encodeKind << "' (game, level or challenge)\n";
                return 2;
            }
        }
        r = SaveInspector::EncodeSaveToFile(cl.encodeSave, cl.output, kind);
    }
    if (!r.output.empty()) std::cout << r.output << (r.output.back() == '\n' ? "" : "\n");
    if (!r.message.empty()) std::cerr << r.message << "\n";
    return r.exitCode;
}

}  // namespace

std::string Launcher::VersionText() {
    return std::string("mergederby ") + MD_VERSION + "\n";
}

int Launcher::Run(const std::vector<std::string>& args) {
    CommandLine cl = CommandLine::Parse(args);
    if (cl.help) {
        std::cout << CommandLine::HelpText();
        return 0;
    }
    if (cl.version) {
        std::cout << VersionText();
        return 0;
    }
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors) std::cerr << "mergederby: " << e << "\n";
        std::cerr << "Try 'mergederby --help'.\n";
        return 2;
    }
    if (!cl.decodeSave.empty() || !cl.encodeSave.empty()) return RunInspector(cl);
    return GameApp(cl).Run();
}
