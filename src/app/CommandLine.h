#pragma once

#include "engine/app/Application.h"

namespace CLI {
class App;
}

// --version, --data-dir and --size, which every program of ours takes.
void AddWindowOptions(CLI::App& commandLine, engine::ApplicationOptions& options);

// The whole of main() for a program that runs in a window. Its data goes to a folder of its name
// in the user's data folder, or to the one that --data-dir names. A program that is no game gives a
// subfolder, and keeps to that of a named folder, which may be the game's.
int RunInWindow(int argc, char** argv, const std::string& name, const std::string& title,
                const engine::Program& program, std::string_view dataSubfolder = {});
