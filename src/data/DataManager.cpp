#include "data/DataManager.h"

#include "data/save/StaticVariables.h"
#include "data/tables/TableSources.h"
#include "engine/log/Log.h"
#include "foundation/localization/GameLocalization.h"

using engine::EnumName;
using engine::Log;
using engine::Task;
using engine::TaskOf;

namespace {

std::vector<HouseType> GetCompletedHouseTypes(HouseType currentHouse) {
    std::vector<HouseType> completed;
    if (TableSources::TryGetRoomDataSource(currentHouse)) {
        for (int house = 0; house < static_cast<int>(currentHouse); ++house) {
            completed.push_back(static_cast<HouseType>(house));
        }
    }
    return completed;
}

} // namespace

void DataManager::ResetStatics() {
    _isFetchingData = false;
    _isChatCommentsReloading = false;
    _isInitialDataLoadCompleted = false;
    _isInitialDataLoadFailed = false;
    _selectedInitialDataSource = InitialDataSource::None;
}

void DataManager::RegisterInstance() {
    Singleton::RegisterInstance();
    GameLocalization::LanguageChanged().Add(
        {this, &DataManager::ReloadChatCommentsForCurrentLanguage});
}

void DataManager::ReleaseInstance() {
    GameLocalization::LanguageChanged().Remove(
        {this, &DataManager::ReloadChatCommentsForCurrentLanguage});
    if (IsRegistered()) {
        _chatCommentsRoutine.Stop();
        _isChatCommentsReloading = false;
    }
    Singleton::ReleaseInstance();
}

void DataManager::ReloadChatCommentsForCurrentLanguage() {
    if (!IsChatCommentsDataReady() && _selectedInitialDataSource == InitialDataSource::None) {
        return;
    }
    _chatCommentsRoutine.Stop();
    _isChatCommentsReloading = true;
    _chatCommentsRoutine = StartTask(ReloadChatComments());
}

Task DataManager::ReloadChatComments() {
    std::optional<ChatCommentsData> table =
        co_await TableSources::LoadPackagedChatCommentsData(nullptr);
    if (table) {
        SetChatCommentsData(std::move(*table), "language-reload");
    }
    _isChatCommentsReloading = false;
}

void DataManager::StartSkillDataLoad(bool useOnlineData) {
    _skillRoutine.Stop();
    MarkSkillsStale();
    _skillRoutine = StartTask(FetchSkillDataInternal(useOnlineData && _enableOnlineSheetData));
}

Task DataManager::FetchSkillDataInternal(bool useOnlineData) {
    std::optional<SkillData> table;
    if (useOnlineData) {
        table = co_await TableSources::FetchSkillDataOnline();
    }
    const std::string_view source = table ? TableSources::OnlineLabel : TableSources::PackagedLabel;
    if (!table) {
        table = co_await TableSources::LoadPackagedSkillData();
    }
    if (table) {
        SetSkillData(std::move(*table), source);
    } else {
        Log::Error(
            "Skill data could be loaded neither from the online sheet nor from the packaged file.");
    }
}

void DataManager::PreloadNextRoomData(HouseType currentHouseType) {
    _roomRoutine.Stop();
    ClearNextRoomData();
    if (const std::optional<HouseType> next = TryGetNextRoomType(currentHouseType)) {
        _isFetchingData = true;
        _roomRoutine = StartTask(PreloadRoom(*next));
    }
}

Task DataManager::PreloadRoom(HouseType house) {
    FetchedRoom room = co_await FetchSingleRoomDataInternal(house);
    SetNextRoomData(std::move(room.table), house, room.source);
    _isFetchingData = false;
}

TaskOf<bool> DataManager::FetchRoomDataRoutine(HouseType house) {
    _isFetchingData = true;
    co_await FetchCurrentAndNextRoomDataInternal(house);
    const bool hasArrived = IsCurrentRoomDataReady() && CurrentRoomDataHouseType() == house;
    if (hasArrived) {
        StaticVariables::SetHouseTypeCurrent(house);
    }
    _isFetchingData = false;
    co_return hasArrived;
}

Task DataManager::FetchCurrentAndNextRoomDataInternal(HouseType house) {
    MarkCurrentRoomStale();
    ClearNextRoomData();
    FetchedRoom room = co_await FetchSingleRoomDataInternal(house);
    SetCurrentRoomData(std::move(room.table), house, room.source);
    if (const std::optional<HouseType> next = TryGetNextRoomType(house)) {
        co_await PreloadRoom(*next);
    }
}

TaskOf<DataManager::FetchedRoom> DataManager::FetchSingleRoomDataInternal(HouseType house) {
    FetchedRoom room{.table = {}, .source = TableSources::EmptyLabel};
    if (!TableSources::TryGetRoomDataSource(house)) {
        Log::Warning("Cannot fetch room data because house type is invalid: {}", EnumName(house));
        co_return room;
    }

    std::optional<RoomData> table;
    if (_enableOnlineSheetData) {
        table = co_await TableSources::FetchRoomDataOnline(house, nullptr);
    }
    const std::string_view source = table ? TableSources::OnlineLabel : TableSources::PackagedLabel;
    if (!table) {
        table = co_await TableSources::LoadPackagedRoomData(house, nullptr);
    }
    if (table) {
        room = {std::move(*table), source};
    }
    co_return room;
}

TaskOf<bool> DataManager::EnsureEconomyFormulaMigration() {
    if (StaticVariables::EconomyFormulaVersion() >= StaticVariables::CurrentEconomyFormulaVersion) {
        co_return true;
    }

    const HouseType currentHouse = StaticVariables::HouseTypeCurrent();
    const std::vector<HouseType> completedHouses = GetCompletedHouseTypes(currentHouse);
    RoomCompletionEconomy total;
    for (const HouseType house : completedHouses) {
        const RoomData table = co_await ObtainCompletedRoom(house);
        const std::optional<RoomCompletionEconomy> economy =
            TryCalculateRoomCompletionEconomy(table);
        if (!economy) {
            Log::Error("Cannot migrate economy formula because completed room data is invalid: {}",
                       EnumName(house));
            co_return false;
        }
        total.productIncome =
            engine::Decimal::SaturatingAdd(total.productIncome, economy->productIncome);
        total.passRate += economy->passRate;
        total.tapRate += economy->tapRate;
    }

    StaticVariables::CompleteEconomyFormulaMigration(total.productIncome, total.passRate,
                                                     total.tapRate);
    Log::Info("Economy formula migration completed. CurrentHouse={}, "
              "TotalCompletedRoomProductIncome={}, SumPassRoom={}, SumTapRoom={}",
              EnumName(currentHouse), total.productIncome.ToString(), total.passRate,
              total.tapRate);
    co_return true;
}

TaskOf<RoomData> DataManager::ObtainCompletedRoom(HouseType house) {
    if (const RoomData* loaded = TryGetLoadedRoomData(house)) {
        co_return *loaded;
    }
    if (_selectedInitialDataSource == InitialDataSource::Packaged) {
        const std::optional<RoomData> table =
            co_await TableSources::LoadPackagedRoomData(house, nullptr);
        co_return table.value_or(RoomData());
    }
    const FetchedRoom room = co_await FetchSingleRoomDataInternal(house);
    co_return room.table;
}
