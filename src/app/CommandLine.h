#pragma once

#include "engine/app/Application.h"

namespace CLI {
class App;
}

// --version, --data-dir and --size, which every program of ours takes.
void AddWindowOptions(CLI::App& commandLine, engine::ApplicationOptions& options);

// The whole of main() for a program that runs in a window. Its data goes to a folder of its name
// in the user's data folder.
int RunInWindow(int argc, char** argv, const std::string& name, const std::string& title,
                const engine::Program& program);
