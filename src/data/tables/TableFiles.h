#pragma once

#include "data/tables/TableRecords.h"

#include <optional>
#include <string_view>

// Reading the packaged tables. Each gives none for a blank text or a table without entries, and
// logs an error as well for a text that is not the JSON of that table.
std::optional<ClothesData> TryParseClothesJson(std::string_view text);
std::optional<RoomData> TryParseRoomJson(std::string_view text);
std::optional<SkillData> TryParseSkillJson(std::string_view text);
std::optional<RankFollowerData> TryParseFallbackRankFollowerData(std::string_view text);
std::optional<ChatNamesData> TryParseFallbackChatNamesData(std::string_view text);
std::optional<ChatCommentsData> TryParseFallbackChatCommentsData(std::string_view text);
