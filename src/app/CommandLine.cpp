/*
 * Turns the command line into ApplicationOptions and carries a program from start-up to its exit
 * code. RunInWindow parses first, so a bad option, --help or --version ends the run before the
 * application is created. It then settles the data folder, builds the application, checks for the
 * assets and a display, calls desktop::Install, launches the program and opens the window. A
 * std::exception on that path becomes one line on stderr and EXIT_FAILURE.
 */
#include "app/CommandLine.h"

#include "desktop/Install.h"
#include "engine/app/Window.h"
#include "engine/assets/Assets.h"
#include "engine/system/Files.h"
#include "engine/values/NumberText.h"
#include "engine/values/Text.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace engine;

namespace {

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

// A text that does not split into exactly two parts gives side 0, which is below SmallestSide, so
// one range check rejects both wrong shapes and wrong numbers. 540x960 passes, while 540, 1x2x3
// and 50x960 throw. The ValidationError is a CLI11 parse error, so CLI11_PARSE prints it and
// returns its exit code.
void ReadSize(const std::string& text, ApplicationOptions& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto readSide = [&](std::size_t index) {
        const int side = sides.size() == 2 ? TryParseInt(sides[index]).value_or(0) : 0;
        if (side < SmallestSide || side > LargestSide) {
            throw CLI::ValidationError("--size", "'" + text + "' is not a size such as 540x960");
        }
        return side;
    };
    options.width = readSide(0);
    options.height = readSide(1);
}

void RequireAssets(const ApplicationOptions& options) {
    if (!Assets::Exists("sprites.json")) {
        throw AssetError("The game's assets are missing from " + options.assetFolder.string() +
                         "; ./run --build makes them.");
    }
}

} // namespace

void AddWindowOptions(CLI::App& commandLine, ApplicationOptions& options) {
    commandLine.set_version_flag("--version", "Ringlight " RINGLIGHT_VERSION);
    commandLine
        .add_option("--data-dir", options.dataFolder, "Where progress and settings are kept")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); },
            "The window, in pixels (default 540x960)")
        ->type_name("WxH");
}

int RunInWindow(int argc, char** argv, const std::string& name, const std::string& title,
                const Program& program, std::string_view dataSubfolder) {
    ApplicationOptions options;
    CLI::App commandLine(title, name);
    AddWindowOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // The subfolder applies only to a folder named by --data-dir: /tmp/run with the subfolder
        // tools gives /tmp/run/tools. The default folder is already chosen by the program's name.
        if (options.dataFolder.empty()) {
            options.dataFolder = Files::DefaultDataFolder(name);
        } else if (!dataSubfolder.empty()) {
            options.dataFolder /= dataSubfolder;
        }
        Application application(options);
        RequireAssets(application.Options());
        // The game starts before the window, so that its first requests are under way while the
        // graphics driver loads; but not without a display.
        GraphicsContext::FindDisplay();
        desktop::Install();
        application.Launch(program);
        Window window(application, title);
        window.Run();
        desktop::Shutdown();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
