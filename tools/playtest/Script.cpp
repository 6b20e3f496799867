/*
 * Works on a stack of open sources and reads from the top one: an include pushes a file, and the
 * end of a file pops back to the line after it in its includer. Lines that Line finds empty are
 * skipped but still counted, so each place gives the true line number.
 */
#include "playtest/Script.h"

#include "playtest/Line.h"
#include "playtest/Player.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace playtest {

namespace {

constexpr std::size_t DeepestInclude = 16;

} // namespace

Script::Script(const std::filesystem::path& file, const std::string& text) {
    _sources.push_back({file, std::make_unique<std::istringstream>(text)});
}

std::optional<ScriptLine> Script::Next() {
    while (!_sources.empty()) {
        Source& source = _sources.back();
        std::string text;
        if (!std::getline(*source.stream, text)) {
            _sources.pop_back();
            continue;
        }
        ++source.lineNumber;
        Line line(text);
        if (line.Accept("include")) {
            // The name is taken relative to the including file's folder. Open may grow the vector
            // and leave source dangling, so nothing may use it after this.
            Open(source.file.parent_path() / line.Word());
        } else if (!line.IsAtEnd()) {
            return ScriptLine{fmt::format("{}, line {}", source.file.string(), source.lineNumber),
                              text};
        }
    }
    return std::nullopt;
}

void Script::Open(const std::filesystem::path& file) {
    // Up to sixteen sources can be open at once; refusing the seventeenth ends a circle of
    // includes.
    if (_sources.size() >= DeepestInclude) {
        throw Failure(fmt::format("'{}' includes itself", file.string()));
    }
    if (file == "-") {
        _sources.push_back({file, std::make_unique<std::istream>(std::cin.rdbuf())});
        return;
    }
    // Read whole: a forked run would otherwise move the file's position under its parent.
    const std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) {
        throw Failure(fmt::format("the script '{}' cannot be read", file.string()));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    _sources.push_back({file, std::make_unique<std::istringstream>(text.str())});
}

} // namespace playtest
