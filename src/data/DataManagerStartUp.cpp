#include "data/DataManager.h"

#include "data/DataHooks.h"
#include "data/save/StaticVariables.h"
#include "data/tables/TableSources.h"
#include "engine/log/Log.h"

using engine::EnumName;
using engine::Log;
using engine::Task;

namespace {

bool HasCompleteInitialDataBundle(const InitialDataBundle& bundle) {
    return EntryCount(bundle.Clothes) > 0 && EntryCount(bundle.CurrentRoom) > 0 &&
           (!bundle.RequiresNextRoom || EntryCount(bundle.NextRoom) > 0) &&
           EntryCount(bundle.RankFollower) > 0 && EntryCount(bundle.ChatNames) > 0 &&
           EntryCount(bundle.ChatComments) > 0;
}

bool CanStillDeliver(const SharedPipeline& pipeline) {
    return pipeline && !pipeline->Cancelled && !pipeline->Failed;
}

void CancelInitialDataPipeline(const SharedPipeline& pipeline) {
    if (!pipeline || std::exchange(pipeline->Cancelled, true)) {
        return;
    }
    for (const engine::HttpTransfer& request : pipeline->ActiveRequests) {
        if (!request.IsDone()) {
            request.Abort();
        }
    }
}

void LogStoryReadiness() {
    if (DataHooks::storyLogic.isReady() && DataHooks::storyLocale.isReady()) {
        Log::Info("[DataManager] Story data is ready.");
    } else {
        Log::Warning("[DataManager] Story data is incomplete; the intro may be skipped.");
    }
    if (!DataHooks::subStoryLogic.isReady()) {
        Log::Warning("[DataManager] SubStory data unavailable; continuing with main story.");
    }
    if (DataHooks::questConfig.isReady()) {
        Log::Info("[DataManager] Quest configuration is ready.");
    } else {
        Log::Warning("[DataManager] Quest configuration is incomplete.");
    }
}

} // namespace

void DataManager::FetchData(bool useOnlineData) {
    StopDataFetch();
    ResetInitialDataState();

    const bool isOnline = useOnlineData && _enableOnlineSheetData;
    if (useOnlineData && !isOnline) {
        Log::Info("Online sheet fetching is disabled. Using the packaged files.");
    }
    StartInitialDataPipeline(isOnline ? InitialDataSource::Online : InitialDataSource::Packaged,
                             _initialDataLoadVersion);
    StartSkillDataLoad(isOnline);
}

void DataManager::StartInitialDataPackagedRace() {
    StartInitialDataPipeline(InitialDataSource::Packaged, _initialDataLoadVersion);
}

void DataManager::UsePackagedOnlyForInitialData() {
    if (IsInitialDataLoadOver()) {
        return;
    }
    CancelInitialDataPipeline(_onlineInitialDataPipeline);
    StartInitialDataPackagedRace();
    TryFailInitialDataWhenNoPipelineCanComplete();
}

void DataManager::CancelPendingInitialDataLoad(std::string_view reason) {
    if (!IsInitialDataLoadOver()) {
        FailInitialDataLoad(reason);
    }
}

void DataManager::StopDataFetch() {
    ++_initialDataLoadVersion;
    DropInitialDataPipelines();
    _roomRoutine.Stop();
    _skillRoutine.Stop();
}

void DataManager::ResetInitialDataState() {
    _isFetchingData = true;
    _isInitialDataLoadCompleted = false;
    _isInitialDataLoadFailed = false;
    _selectedInitialDataSource = InitialDataSource::None;
    MarkAllTablesStale();
}

bool DataManager::IsInitialDataLoadOver() {
    return _selectedInitialDataSource != InitialDataSource::None || _isInitialDataLoadFailed;
}

void DataManager::StartInitialDataPipeline(InitialDataSource source, int loadVersion) {
    const bool isOnline = source == InitialDataSource::Online;
    SharedPipeline& slot = isOnline ? _onlineInitialDataPipeline : _packagedInitialDataPipeline;
    if (slot || loadVersion != _initialDataLoadVersion || IsInitialDataLoadOver()) {
        return;
    }

    const HouseType house = ZORTool::StaticVariables::HouseTypeCurrent();
    const std::optional<HouseType> next = TryGetNextRoomType(house);
    const auto pipeline = std::make_shared<InitialDataPipeline>();
    pipeline->Source = source;
    pipeline->LoadVersion = loadVersion;
    pipeline->Bundle.CurrentHouseType = house;
    pipeline->Bundle.NextHouseType = next.value_or(HouseType::None);
    pipeline->Bundle.RequiresNextRoom = next.has_value();
    slot = pipeline;

    StartInitialDataJobs(pipeline);
    Log::Info(isOnline ? "Initial data online pipeline started."
                       : "Initial data packaged pipeline started.");
}

template <class Table>
Task DataManager::GatherTable(SharedPipeline pipeline, TableSources::Load<Table> source,
                              Table& slot, std::string dataName) {
    std::optional<Table> table = co_await source;
    if (table && IsInitialDataPipelineActive(pipeline)) {
        slot = std::move(*table);
    } else {
        MarkInitialDataJobFailed(pipeline, dataName);
    }
}

void DataManager::StartInitialDataJobs(const SharedPipeline& pipeline) {
    using Sources = TableSources;
    const bool isOnline = pipeline->Source == InitialDataSource::Online;
    const auto clothes =
        isOnline ? Sources::FetchClothesDataOnline : Sources::LoadPackagedClothesData;
    const auto room = isOnline ? Sources::FetchRoomDataOnline : Sources::LoadPackagedRoomData;
    const auto ranks =
        isOnline ? Sources::FetchRankFollowerDataOnline : Sources::LoadPackagedRankFollowerData;
    const auto names =
        isOnline ? Sources::FetchChatNamesDataOnline : Sources::LoadPackagedChatNamesData;

    std::vector<Task> jobs;
    const auto gather = [&](auto source, auto& slot, std::string dataName) {
        jobs.push_back(GatherTable(pipeline, std::move(source), slot, std::move(dataName)));
    };
    const auto gatherRoom = [&](HouseType house, RoomData& slot) {
        gather(room(house, pipeline), slot, EnumName(house) + " room");
    };

    InitialDataBundle& bundle = pipeline->Bundle;
    gather(clothes(pipeline), bundle.Clothes, "clothes");
    gatherRoom(bundle.CurrentHouseType, bundle.CurrentRoom);
    if (bundle.RequiresNextRoom) {
        gatherRoom(bundle.NextHouseType, bundle.NextRoom);
    }
    gather(ranks(pipeline), bundle.RankFollower, "rank follower");
    gather(names(pipeline), bundle.ChatNames, "chat names");
    gather(Sources::LoadPackagedChatCommentsData(pipeline), bundle.ChatComments, "chat comments");
    jobs.push_back(LoadStoryData(pipeline));

    // All are counted before the first starts, as a job may end at once.
    pipeline->PendingJobs = static_cast<int>(jobs.size());
    for (Task& job : jobs) {
        StartTask(RunInitialDataJob(pipeline, std::move(job)));
    }
}

Task DataManager::RunInitialDataJob(SharedPipeline pipeline, Task job) {
    try {
        co_await job;
    } catch (const std::exception& error) {
        Log::Fault(typeid(DataManager), error);
    }
    --pipeline->PendingJobs;
    TryResolveInitialDataPipeline(pipeline);
}

Task DataManager::LoadStoryData(SharedPipeline pipeline) {
    const std::array loaders{DataHooks::storyLogic.load, DataHooks::subStoryLogic.load,
                             DataHooks::storyLocale.load, DataHooks::questConfig.load};
    for (const auto load : loaders) {
        if (load) {
            co_await load();
        }
        co_await engine::NextFrame();
        if (!IsInitialDataPipelineActive(pipeline)) {
            co_return;
        }
    }
    LogStoryReadiness();
}

bool DataManager::IsInitialDataPipelineActive(const SharedPipeline& pipeline) const {
    return !pipeline->Cancelled && pipeline->LoadVersion == _initialDataLoadVersion &&
           !IsInitialDataLoadOver();
}

void DataManager::MarkInitialDataJobFailed(const SharedPipeline& pipeline,
                                           std::string_view dataName) {
    if (!IsInitialDataPipelineActive(pipeline)) {
        return;
    }
    pipeline->Failed = true;
    Log::Warning("Initial {} data failed from {}.", dataName, EnumName(pipeline->Source));
    if (pipeline->Source == InitialDataSource::Online) {
        UsePackagedOnlyForInitialData();
    }
}

void DataManager::TryResolveInitialDataPipeline(const SharedPipeline& pipeline) {
    if (pipeline->PendingJobs > 0 || std::exchange(pipeline->Completed, true) ||
        !IsInitialDataPipelineActive(pipeline)) {
        return;
    }
    if (!pipeline->Failed && HasCompleteInitialDataBundle(pipeline->Bundle)) {
        CommitInitialDataBundle(pipeline);
        return;
    }
    pipeline->Failed = true;
    if (pipeline->Source == InitialDataSource::Online) {
        UsePackagedOnlyForInitialData();
    } else if (!CanStillDeliver(_onlineInitialDataPipeline)) {
        FailInitialDataLoad(
            "The packaged fallback did not provide a complete initial data bundle.");
    }
}

void DataManager::TryFailInitialDataWhenNoPipelineCanComplete() {
    if (IsInitialDataLoadOver() || CanStillDeliver(_onlineInitialDataPipeline)) {
        return;
    }
    // One that has failed but still runs reports for itself when its last job ends.
    const SharedPipeline& packaged = _packagedInitialDataPipeline;
    if (!packaged || packaged->Cancelled || (packaged->Completed && packaged->Failed)) {
        FailInitialDataLoad("Neither the online sheets nor the packaged files can provide the "
                            "initial data bundle.");
    }
}

void DataManager::CommitInitialDataBundle(const SharedPipeline& pipeline) {
    const bool isOnline = pipeline->Source == InitialDataSource::Online;
    const std::string_view label =
        isOnline ? TableSources::OnlineLabel : TableSources::PackagedLabel;
    InitialDataBundle& bundle = pipeline->Bundle;

    SetClothesData(std::move(bundle.Clothes), label);
    SetCurrentRoomData(std::move(bundle.CurrentRoom), bundle.CurrentHouseType, label);
    if (bundle.RequiresNextRoom) {
        SetNextRoomData(std::move(bundle.NextRoom), bundle.NextHouseType, label);
    } else {
        ClearNextRoomData();
    }
    SetRankFollowerData(std::move(bundle.RankFollower), label);
    SetChatNamesData(std::move(bundle.ChatNames), label);
    SetChatCommentsData(std::move(bundle.ChatComments), label);

    const std::string sourceName = EnumName(pipeline->Source);
    if (!IsInitialDataReady()) {
        FailInitialDataLoad(
            fmt::format("The {} bundle could not be committed as ready data.", sourceName));
        return;
    }
    _selectedInitialDataSource = pipeline->Source;
    _isInitialDataLoadCompleted = true;
    _isFetchingData = false;
    DropInitialDataPipelines();
    Log::Info("Initial data committed from {}.", sourceName);
}

void DataManager::FailInitialDataLoad(std::string_view error) {
    _isInitialDataLoadCompleted = true;
    _isInitialDataLoadFailed = true;
    _isFetchingData = false;
    DropInitialDataPipelines();
    Log::Error(error);
}

void DataManager::DropInitialDataPipelines() {
    CancelInitialDataPipeline(std::exchange(_onlineInitialDataPipeline, nullptr));
    CancelInitialDataPipeline(std::exchange(_packagedInitialDataPipeline, nullptr));
}
