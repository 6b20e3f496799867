#pragma once

#include "engine/values/FormatError.h"
#include "story/data/SubStoryData.h"

#include <utility>

// Ends the checking of sub-stories at the first fault. The loader and the importer catch it.
class SubStoryError final : public engine::FormatError {
public:
    explicit SubStoryError(const std::string& message) : FormatError(message), fault{message} {}
    SubStoryError(const std::string& message, const SubStoryRowData& row, std::string column)
        : FormatError(message), fault{message, row.sheetRow, std::move(column)} {}

    SubStoryFault fault;
};
