#pragma once

#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "engine/values/JsonMapping.h"

#include <string_view>

// What a stand-in remembers between runs, as a JSON file in the data folder.
namespace desktop {

// A missing file is a new record. So is a broken one, which is reported and moved aside.
template <class Record>
Record ReadKeptFile(std::string_view name) {
    const engine::Files::Path file = engine::Files::DataFolder() / name;
    if (!engine::Files::Exists(file)) {
        return {};
    }
    try {
        return engine::FromJson<Record>(engine::Files::Read(file));
    } catch (const std::runtime_error& error) {
        const std::string aside = file.string() + ".unreadable";
        engine::Log::Error("Cannot read {}; keeping it as {}: {}", file.string(), aside,
                           error.what());
        std::error_code ignored;
        std::filesystem::rename(file, aside, ignored);
        return {};
    }
}

// Throws engine::FileError.
template <class Record>
void WriteKeptFile(std::string_view name, const Record& record) {
    engine::Files::Write(engine::Files::DataFolder() / name,
                         engine::ToJson(record, engine::JsonStyle::Indented));
}

} // namespace desktop
