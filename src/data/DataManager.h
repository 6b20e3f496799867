#pragma once

#include "data/economy/IncomeQueries.h"
#include "data/economy/ShopQueries.h"
#include "data/tables/ChatPicks.h"
#include "data/tables/GameTables.h"
#include "data/tables/InitialDataPipeline.h"
#include "engine/tasks/Task.h"
#include "foundation/singletons/Singleton.h"

#include <optional>
#include <string>
#include <string_view>

// The data service. The component loads the tables, from the online sheets or the packaged files.
// Its static bases hold them and answer questions about them, with or without a component:
// DataManager::GetPassGps(), DataManager::IsInitialDataReady().
class DataManager final : public Singleton<DataManager>,
                          public GameTables,
                          public IncomeQueries,
                          public ShopQueries,
                          public ChatPicks {
public:
    explicit DataManager(bool enableOnlineSheetData = false)
        : _enableOnlineSheetData(enableOnlineSheetData) {}

    bool EnableOnlineSheetData() const { return _enableOnlineSheetData; }

    // Starts the start-up load afresh. The first source to have every table installs them all.
    void FetchData(bool useOnlineData);
    // These three do nothing once the load has ended, either way.
    void StartInitialDataPackagedRace();
    void UsePackagedOnlyForInitialData();
    void CancelPendingInitialDataLoad(std::string_view reason);

    // Start-up hook: no load has begun.
    static void ResetStatics();

    static bool IsFetchingData() { return _isFetchingData; }
    // True after a failure too.
    static bool IsInitialDataLoadCompleted() { return _isInitialDataLoadCompleted; }
    static bool IsInitialDataLoadFailed() { return _isInitialDataLoadFailed; }
    static InitialDataSource SelectedInitialDataSource() { return _selectedInitialDataSource; }

    // Loads beside the start-up tables, and installs as soon as it arrives.
    void StartSkillDataLoad(bool useOnlineData);

    // Runs by itself at every change of language.
    void ReloadChatCommentsForCurrentLanguage();
    static bool IsChatCommentsReloading() { return _isChatCommentsReloading; }

    // Loads the table of the house after that one, for TryPromoteNextRoomToCurrent.
    void PreloadNextRoomData(HouseType currentHouseType);
    // Loads a house and the one after it afresh, and makes it the saved house. False on failure.
    engine::TaskOf<bool> FetchRoomDataRoutine(HouseType house);

    // Rebuilds the completed houses' totals of a save from before the current formulas. False, with
    // nothing stored, when one of their tables cannot be had.
    engine::TaskOf<bool> EnsureEconomyFormulaMigration();

private:
    // A room table, empty when no source had it, and the label of where it came from.
    struct FetchedRoom {
        RoomData table;
        std::string_view source;
    };

    void RegisterInstance() override;
    void ReleaseInstance() override;

    // The start-up load.
    void StopDataFetch();
    static void ResetInitialDataState();
    static bool IsInitialDataLoadOver();
    void StartInitialDataPipeline(InitialDataSource source, int loadVersion);
    void StartInitialDataJobs(const SharedPipeline& pipeline);
    engine::Task RunInitialDataJob(SharedPipeline pipeline, engine::Task job);
    template <class Table>
    engine::Task GatherTable(SharedPipeline pipeline, engine::TaskOf<std::optional<Table>> source,
                             Table& slot, std::string dataName);
    engine::Task LoadStoryData(SharedPipeline pipeline);
    bool IsInitialDataPipelineActive(const SharedPipeline& pipeline) const;
    void MarkInitialDataJobFailed(const SharedPipeline& pipeline, std::string_view dataName);
    void TryResolveInitialDataPipeline(const SharedPipeline& pipeline);
    void TryFailInitialDataWhenNoPipelineCanComplete();
    void CommitInitialDataBundle(const SharedPipeline& pipeline);
    void FailInitialDataLoad(std::string_view error);
    void DropInitialDataPipelines();

    // Loads of single tables.
    engine::Task FetchSkillDataInternal(bool useOnlineData);
    engine::Task ReloadChatComments();
    engine::Task PreloadRoom(HouseType house);
    engine::Task FetchCurrentAndNextRoomDataInternal(HouseType house);
    engine::TaskOf<FetchedRoom> FetchSingleRoomDataInternal(HouseType house);
    engine::TaskOf<RoomData> ObtainCompletedRoom(HouseType house);

    static inline bool _isFetchingData = false;
    static inline bool _isChatCommentsReloading = false;
    static inline bool _isInitialDataLoadCompleted = false;
    static inline bool _isInitialDataLoadFailed = false;
    static inline InitialDataSource _selectedInitialDataSource = InitialDataSource::None;

    bool _enableOnlineSheetData;
    int _initialDataLoadVersion = 0;
    SharedPipeline _onlineInitialDataPipeline;
    SharedPipeline _packagedInitialDataPipeline;
    engine::TaskHandle _roomRoutine;
    engine::TaskHandle _skillRoutine;
    engine::TaskHandle _chatCommentsRoutine;
};
