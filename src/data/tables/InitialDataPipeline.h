#pragma once

#include "data/tables/TableRecords.h"
#include "engine/net/Http.h"
#include "engine/values/EnumNames.h"
#include "foundation/content/HouseType.h"

#include <memory>
#include <vector>

ENGINE_ENUM(InitialDataSource, None, Online, Packaged);

// The tables that one attempt gathers. They are installed together or not at all.
struct InitialDataBundle {
    HouseType CurrentHouseType = HouseType::None;
    HouseType NextHouseType = HouseType::None;
    bool RequiresNextRoom = false;

    ClothesData Clothes;
    RoomData CurrentRoom;
    RoomData NextRoom;
    RankFollowerData RankFollower;
    ChatNamesData ChatNames;
    ChatCommentsData ChatComments;
};

// One attempt to load the start-up tables from one source. DataManager steers it.
struct InitialDataPipeline {
    InitialDataSource Source = InitialDataSource::None;
    int LoadVersion = 0;
    InitialDataBundle Bundle;
    std::vector<engine::HttpTransfer> ActiveRequests;
    int PendingJobs = 0;
    bool Failed = false;
    // Also set when the other source wins, the load fails or a new load begins.
    bool Cancelled = false;
    bool Completed = false;
};

using SharedPipeline = std::shared_ptr<InitialDataPipeline>;
