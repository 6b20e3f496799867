/*
 * Covers how content packs get onto the device, how bundles and assets are loaded from them and
 * how ResourceManager hands rooms and outfits on. A typical test starts a ContentDeliveryManager
 * on the built catalog, asks for content by key and steps time until an optional answer is filled.
 * Settings under "delivery" make single downloads fail or stall, Network switches between Wi-Fi
 * and mobile data, and the journal tells which packs were fetched and in which order.
 */
#include "data/DataTest.h"

#include "data/content/ContentBundleLoader.h"
#include "data/content/ContentDeliveryManager.h"
#include "data/content/ContentKeys.h"
#include "data/content/LocalContentDelivery.h"
#include "data/resources/LabelAssetUtility.h"
#include "data/resources/ResourceManager.h"
#include "engine/assets/Assets.h"

using engine::Json;
using engine::Network;
using engine::Reachability;

namespace {

std::shared_ptr<ContentPackCatalogSO> BuiltCatalog() {
    return engine::Assets::LoadResource<ContentPackCatalogSO>(ContentPackCatalogSO::ResourcePath);
}

// The game's own packs, delivered by the store's stand-in.
class ContentTest : public DataTest {
protected:
    using Answer = std::shared_ptr<std::optional<bool>>;

    // Has each logged download status written to the journal as pack and status, which is what the
    // tests look up, such as "room_03 Success".
    static ContentDeliveryManager&
    Start(ContentDeliveryBackend backend = ContentDeliveryBackend::Pad) {
        DataHooks::logContentPackDownload = [](const std::string& pack, const std::string& status) {
            Journal::AddEvent("game", pack + " " + status);
        };
        return NewObject().Add<ContentDeliveryManager>(BuiltCatalog(), backend);
    }

    // Returns before there is an answer: the optional stays empty until the pack is there (true)
    // or has failed (false). The callback shares its ownership, so a late answer has somewhere to
    // go even when the test dropped its own copy.
    static Answer Request(std::string_view key, bool urgent = false) {
        const auto answer = std::make_shared<std::optional<bool>>();
        ContentDeliveryManager::Instance()->EnsureAvailable(
            key, engine::Callback<bool>::Unowned([answer](bool isThere) { *answer = isThere; }),
            urgent);
        return answer;
    }

    // Steps time until the answer is in. An empty result means that the limit ran out, which the
    // tests keep apart from false, a pack that failed.
    std::optional<bool> Await(const Answer& answer, double limitSeconds = 30) {
        return StepUntil([&] { return answer->has_value(); }, limitSeconds) ? *answer
                                                                            : std::nullopt;
    }

    // Lists the packs in the order their downloads were asked for, from the journal of the whole
    // test, so it still holds those of a manager that has since been destroyed.
    static std::vector<std::string> Downloads() {
        std::vector<std::string> packs;
        for (const desktop::JournalEntry& call : Journal::Calls("delivery", "download")) {
            packs.push_back(call.Param("pack"));
        }
        return packs;
    }
};

} // namespace

TEST_F(ContentTest, TheBuiltCatalogIsSoundAndEveryKeyLoads) {
    std::vector<std::string> errors;
    EXPECT_TRUE(BuiltCatalog()->Validate(errors)) << testing::PrintToString(errors);

    std::vector<std::string> keys;
    for (const TypeCloset outfit : engine::EnumValues<TypeCloset>) {
        keys.insert(keys.end(), {ContentKeys::Closet(outfit), ContentKeys::ClosetPreview(outfit)});
    }
    for (int number = 0; number < ContentKeys::HouseCount; ++number) {
        const auto house = static_cast<HouseType>(number);
        keys.insert(keys.end(), {ContentKeys::RoomPrefab(house), ContentKeys::RoomData(house)});
    }
    ContentDeliveryManager& content = Start(ContentDeliveryBackend::Local);
    std::size_t loaded = 0;
    for (const std::string& key : keys) {
        content.LoadAsset<Json>(
            key, {&content, [&](std::shared_ptr<Json> asset) { loaded += asset ? 1 : 0; }});
    }
    StepFrames(10);
    EXPECT_EQ(loaded, keys.size());
    EXPECT_THAT(Journal::Events("game"), IsEmpty());
}

TEST_F(ContentTest, ValidationNamesEachProblem) {
    // A pack without a Mode reads as Base, hence the complaint about 'room'. Positions count from
    // 0, so #3 is the empty fourth pack and #2 the empty third asset. Validate goes on after a
    // problem, and ElementsAre also fixes the order of the messages.
    const auto catalog = engine::FromJson<ContentPackCatalogSO>(R"({
        "_packs":[{"PackName":"room"},{"PackName":"bedroom","Mode":2},{"PackName":"9","Mode":2},{}],
        "_bundles":[{"BundleName":"shared","PackName":"gone"},
                    {"BundleName":"b","PackName":"room","Assets":[{"Key":"k","AssetGuid":"1"},{"Key":"k","AssetGuid":"2"},{}]}]})");
    std::vector<std::string> errors;
    EXPECT_FALSE(catalog.Validate(errors));
    EXPECT_THAT(
        errors,
        ElementsAre("Catalog must contain pack 'base' with mode Base.",
                    "Only pack 'base' may use mode Base (found 'room').",
                    "Pack '9' must start with a letter and contain only letters, digits or '_'.",
                    "Pack #3 has no name.", "Pack name 'room' is a suffix of 'bedroom'.",
                    "Duplicate or reserved bundle name 'shared'.",
                    "Bundle 'shared' references unknown pack 'gone'.",
                    "Bundle 'shared' has no assets.", "Duplicate content key 'k'.",
                    "Bundle 'b' asset #2 is missing key or GUID."));
}

TEST_F(ContentTest, ABundleStaysWhileItsAssetsOrDependantsNeedIt) {
    ContentBundleLoader loader;
    const auto load = [&](const std::string& key, const std::string& dependency) {
        ContentLoadRequest request;
        request.BundleName = "room_01";
        request.BundlePath = PackagedBundlePath("bundles", "room_01");
        request.DependencyNames = {dependency};
        request.DependencyPaths = {PackagedBundlePath("bundles", dependency)};
        request.AssetKey = key;
        request.AssetType = ContentAssetType::Of<Json>();
        // The request has to outlive the task, which writes Result into it, so the lambda steps
        // until the task has ended before it returns.
        const engine::TaskHandle task = engine::StartDetached(loader.Load(request));
        EXPECT_TRUE(StepUntil([&] { return !task.IsRunning(); }));
        return request.Result != nullptr;
    };

    EXPECT_TRUE(load("room_data_01", "room_02") && load("room_prefab_01", "room_02"));
    // Two assets were loaded from room_01, so the first release leaves it in place and the second
    // unloads it. room_02 was named as a dependency by both loads, and one release of it is not
    // enough.
    loader.Release("room_01");
    EXPECT_TRUE(loader.IsBundleLoaded("room_01"));
    loader.Release("room_01");
    loader.Release("room_02");
    EXPECT_FALSE(loader.IsBundleLoaded("room_01"));
    EXPECT_TRUE(loader.IsBundleLoaded("room_02"));

    EXPECT_FALSE(load("no_such_key", "room_02"));
    EXPECT_FALSE(load("room_data_01", "no_such_bundle"));
    EXPECT_FALSE(loader.IsBundleLoaded("room_01"));
    EXPECT_EQ(TakeErrors("no_such"), 3);
}

TEST_F(ContentTest, PacksArriveOneAtATimeUrgentFirstAndStay) {
    const Payloads& progress = Listen(EventName::OnContentPackProgress);
    Start();
    // The requests only queue up until time is stepped. closet_01 is asked for first but comes
    // last, behind both urgent packs, and the two requests for closet_02 make one download.
    const Answer last = Request("closet_01");
    Request("closet_02");
    Request("room_data_03", true);
    Request("closet_02", true);
    StepSeconds(1);
    EXPECT_THAT(Downloads(), ElementsAre("closet_02"));
    EXPECT_NEAR(ContentDeliveryManager::Instance()->GetProgress("closet_02"), 0.4, 0.1);

    EXPECT_EQ(Await(last), true);
    EXPECT_THAT(Downloads(), ElementsAre("closet_02", "room_03", "closet_01"));
    EXPECT_EQ(Journal::Events("game", "room_03 Success").size(), 1U);
    EXPECT_THAT(progress.size(), testing::AllOf(testing::Gt(100U), testing::Le(300U)));

    // A new manager finds the packs that the old one fetched. room_prefab_03 lies in the same pack
    // as room_data_03, so no fourth download is needed.
    ContentDeliveryManager::Instance()->Owner().Destroy();
    StepFrames();
    Start();
    EXPECT_EQ(Await(Request("room_prefab_03")), true);
    EXPECT_EQ(Downloads().size(), 3U);
}

TEST_F(ContentTest, AFailedOrStalledPackIsTriedAgainOnlyWhenAsked) {
    // The first download fails, the second stalls, and the third, past the end of the list,
    // succeeds.
    Settings::Set("delivery.download", R"(["fail","stall"])");
    ContentDeliveryManager& content = Start();
    // The throwing waiter is registered first, so the next one gets its answer only if the
    // exception is caught and logged.
    content.EnsureAvailable(
        "closet_01", [](bool) { throw std::runtime_error("a careless waiter"); }, false);
    EXPECT_EQ(Await(Request("closet_01")), false);
    EXPECT_EQ(TakeErrors("a careless waiter"), 1);
    StepSeconds(5);
    EXPECT_EQ(content.GetState("closet_01"), ContentPackState::Failed);

    const Answer stalled = Request("closet_01");
    // The 45 seconds of the stall limit count from the last progress, so the answer comes shortly
    // after them and not within them.
    EXPECT_EQ(Await(stalled, 45), std::nullopt);
    EXPECT_EQ(Await(stalled, 3), false);
    EXPECT_TRUE(HasLogged("stalled for 45s"));
    EXPECT_EQ(Await(Request("closet_01")), true);
}

TEST_F(ContentTest, WaitingForWifiIsNoStallAndOnlyAnUrgentPackAsksForMobileData) {
    // Stalls half way, so that no fresh progress can hide a clock that ran on.
    Settings::Set("delivery.packs.closet_01", R"("stall")");
    ContentDeliveryManager& content = Start();
    const Answer waiting = Request("closet_01");
    StepSeconds(3);
    Network::Set(Reachability::Mobile);
    // 60 seconds exceed the 45-second stall limit, so the state shows that its clock stands still
    // while the pack waits for Wi-Fi.
    StepSeconds(60);
    EXPECT_EQ(content.GetState("closet_01"), ContentPackState::WaitingForWifi);
    EXPECT_THAT(Journal::Calls("delivery", "mobileData"), IsEmpty());

    Request("closet_01", true);
    EXPECT_EQ(Await(waiting, 30), std::nullopt);
    EXPECT_EQ(content.GetState("closet_01"), ContentPackState::Downloading);
    EXPECT_EQ(Journal::Calls("delivery", "mobileData").size(), 1U);
}

TEST_F(ContentTest, ThePrefetchTakesWhatIsLikelyAndTheRestOnWifi) {
    Settings::Set("delivery.download", "0");
    Network::Set(Reachability::Mobile);
    StaticVariables::SetTypeClosetCurrent(TypeCloset::Closet_9);
    DataHooks::isOutfitUnlocked = [](TypeCloset outfit) { return outfit == TypeCloset::Closet_5; };
    DataHooks::isOutfitOnOffer = [](TypeCloset outfit) { return outfit >= TypeCloset::Closet_26; };
    // Each call gives the outfit numbered like the level, and the level to go on from, which
    // yields closet_01 and then closet_02.
    DataHooks::findNextFreeUnlock = [](int level) {
        return std::optional(DataHooks::FreeUnlock{static_cast<TypeCloset>(level), level + 1});
    };
    ContentDeliveryManager& content = Start();
    content.RequestMobileDataPermission({});
    content.PrefetchNext();
    StepSeconds(5);
    // The order is the outfit worn, the one unlocked, one on offer, the next house and two free
    // unlocks. Of the outfits from 26 on, all on offer, only the first is taken.
    EXPECT_THAT(Downloads(), ElementsAre("closet_09", "closet_05", "closet_26", "room_02",
                                         "closet_01", "closet_02"));

    Network::Set(Reachability::Wifi);
    StepSeconds(39);
    EXPECT_EQ(Downloads().size(), 6U);
    StepSeconds(6);
    EXPECT_EQ(Downloads().size(), BuiltCatalog()->Packs().size() - 1);
}

TEST_F(ContentTest, OnlyTheLatestRoomRequestIsAnswered) {
    const Payloads& ready = Listen(EventName::OnRoomIconDataReady);
    Start(ContentDeliveryBackend::Local);
    auto& resources = NewObject().Add<ResourceManager>();
    std::string answered;
    const auto load = [&](HouseType house, char caller) {
        resources.LoadRoomData(house,
                               {&resources, [&answered, caller](std::shared_ptr<RoomDataSO>) {
                                    answered += caller;
                                    return true;
                                }});
    };
    load(HouseType::House1, 'a');
    load(HouseType::House2, 'b');
    load(HouseType::House2, 'c');
    StepFrames(10);
    // The first request is superseded by another house and the second by a repeat for the same
    // one; neither callback runs, and the ready event comes once.
    EXPECT_EQ(answered, "c");
    ASSERT_EQ(ready.size(), 1U);
    EXPECT_EQ(std::any_cast<HouseType>(ready[0]), HouseType::House2);
    EXPECT_TRUE(resources.GetRoomItemIcon(TypeItemRoom::Item1, 30));

    // A house without content is answered at once, with no frame stepped, and clears the room that
    // was held.
    load(HouseType::None, 'd');
    EXPECT_EQ(TakeErrors("not in catalog"), 1);
    EXPECT_EQ(answered, "cd");
    EXPECT_FALSE(resources.CurrentRoomDataSO());
}

TEST_F(ContentTest, AnOutfitShowsItsPreviewUntilItsPackArrives) {
    static std::vector<int> frameCounts;
    DataHooks::isOutfitUnlocked = [](TypeCloset) { return true; };
    DataHooks::displayedClosetType = [] { return std::optional(TypeCloset::Closet_4); };
    DataHooks::updateSpriteData = [] {
        ResourceManager::Instance()->LoadClothesData(
            TypeCloset::Closet_4, [](std::shared_ptr<SpriteData> sprites) {
                frameCounts.push_back(sprites->SpriteCount());
                return true;
            });
    };
    Start();
    NewObject().Add<ResourceManager>();
    // The test calls the hook once but gets two sets of sprites: the one-sprite preview at first,
    // and the full set after the pack has arrived.
    DataHooks::updateSpriteData();
    StepSeconds(3);
    EXPECT_THAT(frameCounts, ElementsAre(1, testing::Gt(SpriteData::FirstHypeSpriteIndex)));
}

TEST_F(ContentTest, AssetsAreFoundByLabelAndByNameInAnyCase) {
    using engine::AssetFile;
    static std::vector<std::string> heard;
    WriteAsset("labels.json", R"({"notes":["a/Note.txt","b/note.txt"]})");
    WriteAsset("a/Note.txt", "first");
    WriteAsset("b/note.txt", "second");
    const auto onAsset = [](std::shared_ptr<AssetFile> file) { heard.push_back(file->bytes); };
    const auto onFailed = [](const std::string&) { heard.emplace_back("failed"); };

    // NOTE fits both files, and the first one under the label wins. An unknown name and an unknown
    // label both end in onFailed.
    for (const auto& [label, name] :
         {std::pair("notes", "NOTE"), {"notes", "other"}, {"none", "note"}}) {
        engine::StartDetached(
            LabelAssetUtility::LoadAssetByLabel<AssetFile>(label, name, onAsset, onFailed));
    }
    LabelAssetUtility::DownloadAssetsAsync<AssetFile>(
        "notes", [](const LabelAssetUtility::List<AssetFile>& all) {
            heard.push_back(all.at(1).asset->bytes);
        });
    StepFrames(3);
    EXPECT_THAT(heard, ElementsAre("first", "failed", "failed", "second"));
    EXPECT_EQ(TakeErrors("abel"), 2);
}

TEST_F(ContentTest, AFailedRoomRequestReleasesTheRoomThatWasHeld) {
    Settings::Set("delivery.packs.room_03", R"("fail")");
    Start();
    auto& resources = NewObject().Add<ResourceManager>();
    // The room counts as ready after a failure too, so the wait ends either way and the pointer
    // tells the outcome.
    const auto load = [&](HouseType house) {
        resources.LoadRoomData(house, {});
        EXPECT_TRUE(StepUntil([&] { return resources.IsRoomDataReady(); }));
        return resources.CurrentRoomDataSO() != nullptr;
    };

    // Without its file, only a bundle that was never released could still give the room.
    for (const auto& [held, bundle, failing] :
         {std::tuple(HouseType::House2, "room_02", HouseType::House3),
          {HouseType::House4, "room_04", HouseType::None}}) {
        ASSERT_TRUE(load(held));
        std::filesystem::remove_all(DataFolder() / "packs" / bundle);
        EXPECT_FALSE(load(failing));
        EXPECT_FALSE(load(held)) << bundle;
    }
    EXPECT_EQ(TakeErrors("Failed to load bundle"), 2);
    EXPECT_EQ(TakeErrors("RoomDataSO"), 4);
}

TEST_F(ContentTest, ABundleIsFoundInItsPacksAssetsFolderToo) {
    // The bundle is put there by hand before the manager starts, so it has to be found on disk: no
    // download is recorded.
    const std::filesystem::path folder = DataFolder() / "packs/room_05/assets/bundles";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(PackagedBundlePath("bundles", "room_05"), folder);

    ContentDeliveryManager& content = Start();
    std::shared_ptr<RoomDataSO> icons;
    content.LoadAsset<RoomDataSO>(
        "room_data_05", {&content, [&](std::shared_ptr<RoomDataSO> asset) { icons = asset; }});
    EXPECT_TRUE(StepUntil([&] { return icons != nullptr; }));
    EXPECT_THAT(Downloads(), IsEmpty());
}
