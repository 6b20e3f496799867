#pragma once

#include "data/tables/InitialDataPipeline.h"
#include "engine/tasks/Task.h"

#include <optional>
#include <string>
#include <string_view>

// Gets one table from its online sheet or its packaged file, without installing it. A failure is
// logged and gives none. Work for a pipeline that has been cancelled gives none in silence.
class TableSources final {
public:
    template <class Table>
    using Load = engine::TaskOf<std::optional<Table>>;

    struct RoomDataSource {
        const char* sheetLink;
        const char* assetPath;
    };

    static constexpr float OnlineFetchTimeoutSeconds = 5;

    // What the log calls the sources.
    static constexpr std::string_view OnlineLabel = "online sheet";
    static constexpr std::string_view PackagedLabel = "packaged files";
    static constexpr std::string_view EmptyLabel = "empty fallback";

    static std::optional<RoomDataSource> TryGetRoomDataSource(HouseType house);

    static Load<ClothesData> FetchClothesDataOnline(SharedPipeline pipeline);
    static Load<RoomData> FetchRoomDataOnline(HouseType house, SharedPipeline pipeline);
    static Load<RankFollowerData> FetchRankFollowerDataOnline(SharedPipeline pipeline);
    static Load<ChatNamesData> FetchChatNamesDataOnline(SharedPipeline pipeline);
    static Load<SkillData> FetchSkillDataOnline();

    static Load<ClothesData> LoadPackagedClothesData(SharedPipeline pipeline);
    static Load<RoomData> LoadPackagedRoomData(HouseType house, SharedPipeline pipeline);
    static Load<RankFollowerData> LoadPackagedRankFollowerData(SharedPipeline pipeline);
    static Load<ChatNamesData> LoadPackagedChatNamesData(SharedPipeline pipeline);
    // In the game's language, or else in English.
    static Load<ChatCommentsData> LoadPackagedChatCommentsData(SharedPipeline pipeline);
    static Load<SkillData> LoadPackagedSkillData();

    // Empty on failure.
    static engine::TaskOf<std::string> LoadPackagedText(std::string address,
                                                        SharedPipeline pipeline, bool logOnFailure);
};
