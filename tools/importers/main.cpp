/*
 * Runs the story and quest importers over a folder of sheets and writes their files if an asset
 * folder is given. Both add to one Import, and writing comes last, after the importers and the
 * strict check have passed.
 */
#include "engine/log/Log.h"
#include "importers/Import.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv) {
    std::filesystem::path sheetFolder;
    std::filesystem::path assetFolder;
    bool isStrict = false;
    bool isVerbose = false;

    CLI::App commandLine("Turns the story and quest sheets into the files that Ringlight loads.");
    commandLine.add_option("sheets", sheetFolder, "The folder of sheets, such as assets/story")
        ->required()
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--out", assetFolder,
                           "The game's asset folder; without it, the sheets are only checked");
    commandLine.add_flag("--strict", isStrict, "Fail on a warning too");
    commandLine.add_flag("--verbose", isVerbose, "List the routine conversions too");
    CLI11_PARSE(commandLine, argc, argv);

    // What the game's parsers log, the importers report with the name of the sheet.
    engine::Log::SetPrintedLevel(engine::LogLevel::Error);
    // Covers reading, parsing and writing alike, so any of them ends in one error line and a
    // failing status. Wrong arguments have already ended the program above.
    try {
        importers::Import import(sheetFolder);
        import.SetVerbose(isVerbose);
        importers::ImportStory(import);
        importers::ImportQuests(import);
        // Stands before the writing, so a strict run with warnings changes no file. Both importers
        // have run by now, so the warnings of both are printed and counted.
        if (isStrict && import.WarningCount() > 0) {
            throw importers::ImportError("there were warnings");
        }
        if (!assetFolder.empty()) {
            import.WriteFiles(assetFolder);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
