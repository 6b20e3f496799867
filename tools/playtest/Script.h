#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <vector>

namespace playtest {

// A line of a script, and where it stands.
struct ScriptLine {
    std::string place;
    std::string text;
};

// Hands out the lines of a script one by one, with those of each `include FILE` in its place.
// Standard input is read only as lines are wanted, so that another program can play by pipe.
class Script {
public:
    // "-" is standard input. Throws Failure when a file cannot be read.
    explicit Script(const std::filesystem::path& file) { Open(file); }

    // A text that stands as if it were in that file.
    Script(const std::filesystem::path& file, const std::string& text);

    std::optional<ScriptLine> Next();

private:
    struct Source {
        std::filesystem::path file;
        std::unique_ptr<std::istream> stream;
        int lineNumber = 0;
    };

    void Open(const std::filesystem::path& file);

    std::vector<Source> _sources;
};

} // namespace playtest
