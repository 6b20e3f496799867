#pragma once

#include "engine/values/Fields.h"

#include <string>
#include <vector>

struct ChatCommentData {
    std::string text;

    ENGINE_FIELDS(text)
};

struct ChatDonateData {
    std::string text;
    int money = 0;

    ENGINE_FIELDS(text, money)
};

// Chat lines by mood. The live chat does not use them: it takes its lines from the game tables.
struct ChatDataSO {
    std::string resourceFolderPath;
    std::vector<ChatCommentData> idleCommentDataList;
    std::vector<ChatCommentData> clickCommentDataList;
    std::vector<ChatCommentData> superCommentDataList;
    std::vector<ChatDonateData> donateDataList;

    // The packaged asset, or none when it is missing.
    static const ChatDataSO* Get();

    ENGINE_FIELDS(resourceFolderPath, idleCommentDataList, clickCommentDataList,
                  superCommentDataList, donateDataList)
};
