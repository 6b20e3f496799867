#include "data/tables/TableSources.h"

#include "data/sheets/DataBuildSheetLinks.h"
#include "data/sheets/DataBuildUtility.h"
#include "data/tables/DataBuildPaths.h"
#include "data/tables/TableFiles.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "foundation/localization/GameLocalization.h"

using engine::EnumName;
using engine::HttpResponse;
using engine::Log;
using engine::TaskOf;

namespace {

template <class Table>
using Load = TableSources::Load<Table>;
template <class Table>
using SheetParser = Load<Table> (*)(std::string csv, ShouldCancel shouldCancel);
template <class Table>
using FileParser = std::optional<Table> (*)(std::string_view text);

constexpr TableSources::RoomDataSource RoomSources[] = {
    {DataBuildSheetLinks::Room1Data, DataBuildPaths::Room1AssetPath},
    {DataBuildSheetLinks::Room2Data, DataBuildPaths::Room2AssetPath},
    {DataBuildSheetLinks::Room3Data, DataBuildPaths::Room3AssetPath},
    {DataBuildSheetLinks::Room4Data, DataBuildPaths::Room4AssetPath},
    {DataBuildSheetLinks::Room5Data, DataBuildPaths::Room5AssetPath},
    {DataBuildSheetLinks::Room6Data, DataBuildPaths::Room6AssetPath},
};

bool IsCancelled(const SharedPipeline& pipeline) {
    return pipeline && pipeline->Cancelled;
}

ShouldCancel GetInitialDataCancellation(const SharedPipeline& pipeline) {
    return pipeline ? ShouldCancel([pipeline] { return IsCancelled(pipeline); }) : nullptr;
}

TaskOf<HttpResponse> Download(std::string url, SharedPipeline pipeline) {
    const engine::HttpTransfer request =
        engine::Http::Send({"GET", url, TableSources::OnlineFetchTimeoutSeconds});
    if (pipeline) {
        pipeline->ActiveRequests.push_back(request);
    }
    co_await engine::Until([&] { return request.IsDone() || IsCancelled(pipeline); });
    if (pipeline) {
        std::erase(pipeline->ActiveRequests, request);
    }
    co_return request.Response();
}

template <class Table>
Load<Table> ParseSheet(std::string csv, SheetParser<Table> parse, SharedPipeline pipeline) {
    const ShouldCancel shouldCancel = GetInitialDataCancellation(pipeline);
    std::optional<Table> table = co_await parse(std::move(csv), shouldCancel);
    if (!table || EntryCount(*table) == 0 || IsCancelled(pipeline)) {
        co_return std::nullopt;
    }
    co_return table;
}

template <class Table>
Load<Table> FetchOnline(std::string name, const char* link, SheetParser<Table> parse,
                        SharedPipeline pipeline) {
    const DataBuildUtility::CsvUrl address = DataBuildUtility::TryGetCsvUrl(link);
    if (!address) {
        Log::Warning(address.error);
        co_return std::nullopt;
    }
    const HttpResponse response = co_await Download(address.url, pipeline);
    if (IsCancelled(pipeline)) {
        co_return std::nullopt;
    }
    if (DataBuildUtility::HasRequestError(response)) {
        Log::Warning("Failed to fetch {} data online. Fallback will be used. Error: {}", name,
                     response.error);
        co_return std::nullopt;
    }
    if (engine::IsBlank(response.body)) {
        Log::Warning("Fetched {} data is empty. Fallback will be used.", name);
        co_return std::nullopt;
    }
    co_return co_await ParseSheet(response.body, parse, pipeline);
}

// A `name` makes a failure an error; without one the caller has something else to try.
template <class Table>
Load<Table> LoadPackaged(std::string name, std::string address, FileParser<Table> parse,
                         SharedPipeline pipeline) {
    const bool isRequired = !name.empty();
    const std::string text = co_await TableSources::LoadPackagedText(address, pipeline, isRequired);
    // Reading and parsing in one frame would be felt on the splash screen.
    co_await engine::NextFrame();
    if (IsCancelled(pipeline)) {
        co_return std::nullopt;
    }
    std::optional<Table> table = parse(text);
    if (!table && isRequired) {
        Log::Error("Packaged {} data is missing or invalid: {}", name, address);
    }
    co_return table;
}

} // namespace

std::optional<TableSources::RoomDataSource> TableSources::TryGetRoomDataSource(HouseType house) {
    const auto index = static_cast<std::size_t>(house);
    return index < std::size(RoomSources) ? std::optional(RoomSources[index]) : std::nullopt;
}

Load<ClothesData> TableSources::FetchClothesDataOnline(SharedPipeline pipeline) {
    return FetchOnline("clothes", DataBuildSheetLinks::ClothesData,
                       DataBuildUtility::ParseClothesDataAsync, pipeline);
}

Load<RoomData> TableSources::FetchRoomDataOnline(HouseType house, SharedPipeline pipeline) {
    const std::optional<RoomDataSource> source = TryGetRoomDataSource(house);
    if (!source) {
        Log::Warning("Room data source is not set for house type: {}", EnumName(house));
        co_return std::nullopt;
    }
    const std::string name = EnumName(house) + " room";
    co_return co_await FetchOnline(name, source->sheetLink, DataBuildUtility::ParseRoomDataAsync,
                                   pipeline);
}

Load<RankFollowerData> TableSources::FetchRankFollowerDataOnline(SharedPipeline pipeline) {
    return FetchOnline("rank follower", DataBuildSheetLinks::RankFollowerData,
                       DataBuildUtility::ParseRankFollowerDataAsync, pipeline);
}

Load<ChatNamesData> TableSources::FetchChatNamesDataOnline(SharedPipeline pipeline) {
    return FetchOnline("chat names", DataBuildSheetLinks::ChatNamesData,
                       DataBuildUtility::ParseChatNamesDataAsync, pipeline);
}

Load<SkillData> TableSources::FetchSkillDataOnline() {
    const DataBuildUtility::CsvUrl address =
        DataBuildUtility::TryGetCsvUrl(DataBuildSheetLinks::SkillData);
    if (!address) {
        Log::Warning("Skill online fetch skipped: {}", address.error);
        co_return std::nullopt;
    }
    const HttpResponse response = co_await Download(address.url, nullptr);
    if (DataBuildUtility::HasRequestError(response)) {
        Log::Warning("Skill online fetch failed: {}", response.error);
        co_return std::nullopt;
    }
    co_return co_await ParseSheet(response.body, DataBuildUtility::ParseSkillDataAsync, nullptr);
}

Load<ClothesData> TableSources::LoadPackagedClothesData(SharedPipeline pipeline) {
    return LoadPackaged("clothes", DataBuildPaths::ClothesAssetPath, TryParseClothesJson, pipeline);
}

Load<RoomData> TableSources::LoadPackagedRoomData(HouseType house, SharedPipeline pipeline) {
    const std::optional<RoomDataSource> source = TryGetRoomDataSource(house);
    if (!source) {
        Log::Error("Missing room fallback address for house type: {}", EnumName(house));
        co_return std::nullopt;
    }
    const std::string name = EnumName(house) + " room";
    co_return co_await LoadPackaged(name, source->assetPath, TryParseRoomJson, pipeline);
}

Load<RankFollowerData> TableSources::LoadPackagedRankFollowerData(SharedPipeline pipeline) {
    return LoadPackaged("rank follower", DataBuildPaths::RankFollowerAssetPath,
                        TryParseFallbackRankFollowerData, pipeline);
}

Load<ChatNamesData> TableSources::LoadPackagedChatNamesData(SharedPipeline pipeline) {
    return LoadPackaged("chat names", DataBuildPaths::ChatNamesAssetPath,
                        TryParseFallbackChatNamesData, pipeline);
}

Load<ChatCommentsData> TableSources::LoadPackagedChatCommentsData(SharedPipeline pipeline) {
    const ChatCommentLanguage language =
        ChatCommentLanguageUtility::FromGameLanguage(GameLocalization::CurrentLanguage());
    const bool isEnglish = language == ChatCommentLanguage::English;
    const std::string name = isEnglish ? "chat comments" : "";
    const std::string address = DataBuildPaths::GetChatCommentsAssetPath(language);

    std::optional<ChatCommentsData> table =
        co_await LoadPackaged(name, address, TryParseFallbackChatCommentsData, pipeline);
    if (table) {
        Log::Info("Chat comments for {} read from {}", EnumName(language), address);
    }
    if (table || isEnglish || IsCancelled(pipeline)) {
        co_return table;
    }

    const std::string english =
        DataBuildPaths::GetChatCommentsAssetPath(ChatCommentLanguage::English);
    Log::Warning("Chat comments for {} missing or invalid. Falling back to English. Path: {}",
                 EnumName(language), english);
    co_return co_await LoadPackaged("chat comments", english, TryParseFallbackChatCommentsData,
                                    pipeline);
}

Load<SkillData> TableSources::LoadPackagedSkillData() {
    const std::string text =
        co_await LoadPackagedText(DataBuildPaths::SkillsAssetPath, nullptr, true);
    std::optional<SkillData> table = TryParseSkillJson(text);
    if (!table) {
        Log::Error("Packaged skill data is missing or invalid: {}",
                   DataBuildPaths::SkillsAssetPath);
    }
    co_return table;
}

TaskOf<std::string> TableSources::LoadPackagedText(std::string address, SharedPipeline pipeline,
                                                   bool logOnFailure) {
    if (engine::IsBlank(address)) {
        Log::Error("The address of a packaged text is empty.");
        co_return "";
    }
    const auto load = engine::Assets::LoadAsync<engine::AssetFile>(address);
    co_await engine::Until([&] { return load.IsDone() || IsCancelled(pipeline); });

    std::string text;
    if (!IsCancelled(pipeline)) {
        if (load.Succeeded()) {
            text = load.Result()->bytes;
        } else if (logOnFailure) {
            Log::Error("Could not load {}: {}", address, load.Error());
        }
    }
    load.Release();
    co_return text;
}
