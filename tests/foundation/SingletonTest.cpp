/*
 * Checks the lifetime of two kinds of component singletons and of settings assets that load on
 * first use. The component tests create, destroy and reload owners, stepping frames in between
 * because destruction and scene loads take effect there. The asset tests write JSON into the
 * resource folder and read it back through the typed wrappers. An asset stays loaded for the whole
 * process, so tests that share an asset type also share its state.
 */
#include "foundation/singletons/Singleton.h"
#include "FoundationTest.h"
#include "foundation/singletons/AssetSingleton.h"
#include "foundation/singletons/LockedSingleton.h"
#include "foundation/singletons/ResourceAsset.h"

using engine::Object;
using engine::Ref;

namespace {

class Manager final : public Singleton<Manager> {};

class KeptManager final : public Utilities::Singleton<KeptManager> {
public:
    // Set in the constructor, so the flag is already in place when the component is told of its
    // creation and the singleton decides what to do with its object.
    KeptManager() { IsKeptAcrossScenes = true; }
};

// Asks for the manager before that has been told of its creation.
class EarlyCaller final : public engine::Component {
    void OnCreated() override { EXPECT_NE(Manager::Instance(), nullptr); }
};

struct Tuning : AssetSingleton<Tuning> {
    int speed = 0;
    // Lists the field for the loader, which is how the key "speed" in the JSON file reaches it.
    ENGINE_FIELDS(speed)
};

// A singleton keeps its asset for the whole process, so the one that is never there has a type
// of its own.
struct AbsentTuning : AssetSingleton<AbsentTuning> {
    int speed = 0;
    ENGINE_FIELDS(speed)
};

using SingletonTest = FoundationTest;

TEST_F(SingletonTest, TheFirstStaysAndADuplicateDestroysItsObject) {
    Object& first = NewObject().AddChild("First", [](Object& root) {
        // The order matters: this component is created first, so its request comes while the
        // manager has not yet registered itself and has to be found by a search.
        root.Add<EarlyCaller>();
        root.Add<Manager>();
    });
    // A Ref turns empty when its object is destroyed, so it can be tested afterwards, where a
    // plain reference would dangle.
    const Ref<Object> second = NewObject().Add<Manager>().Owner();
    StepFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), first.Get<Manager>());

    first.Destroy();
    StepFrames();
    EXPECT_FALSE(Manager::Exists());
}

TEST_F(SingletonTest, AnInactiveManagerIsNotFoundAndNoneIsWhileQuitting) {
    Object& object = NewObject();
    // The object is switched off before the manager is added, so the manager is not told of its
    // creation until the object is switched on below.
    object.SetActive(false);
    object.Add<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr);

    class LateCaller final : public engine::Component {
        void OnQuit() override { EXPECT_EQ(Manager::Instance(), nullptr); }
    };
    object.Add<LateCaller>();
    object.SetActive(true);
    EXPECT_TRUE(Manager::Exists());
    // Restarting runs OnQuit and with it the check in LateCaller. The manager added next shows
    // that the refusal while quitting does not last into the new run.
    Restart();
    NewObject().Add<Manager>();
    EXPECT_TRUE(Manager::Exists());
}

TEST_F(SingletonTest, TheLockedKindCanOutliveItsScene) {
    engine::Scenes::Register("Level", [](Object& root) { root.AddChild("M").Add<KeptManager>(); });
    engine::Scenes::Load("Level", engine::SceneMode::Single);
    StepFrames(2);
    const Ref<KeptManager> first = KeptManager::Instance();
    // The second load builds another KeptManager beside the one that was kept. The newcomer has to
    // give way, so the first Ref stays valid and just one instance is left.
    engine::Scenes::Load("Level", engine::SceneMode::Single);
    StepFrames(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(KeptManager::Instance(), first.Get());
    EXPECT_EQ(engine::Scenes::FindAll<KeptManager>().size(), 1U);
}

TEST_F(SingletonTest, AMissingResourceIsTriedAgain) {
    ResourceAsset<Tuning> asset("SO/Tuning");
    // The failed read must not be remembered as the answer, or the file written next would never
    // be seen.
    EXPECT_EQ(asset.Value(), nullptr);
    WriteAsset("Resources/SO/Tuning.json", R"({"speed": 3})");
    ASSERT_NE(asset.Value(), nullptr);
    EXPECT_EQ(asset.Value()->speed, 3);
}

TEST_F(SingletonTest, ReadingAnAssetCancelsItsBackgroundLoad) {
    WriteAsset("Resources/SO/Tuning.json", R"({"speed": 3})");
    Tuning::PreloadAsync();
    // This read loads the asset at once while the background load is still pending. The frames
    // that follow give that load its chance to finish, and the pointer must stay the same, since
    // callers may hold on to it.
    const Tuning* tuning = Tuning::Instance();
    StepFrames(3);
    EXPECT_TRUE(HasLogged("The load of Tuning was cancelled"));
    ASSERT_EQ(Tuning::Instance(), tuning);
    EXPECT_EQ(tuning->speed, 3);
}

TEST_F(SingletonTest, ABackgroundLoadReportsAMissingAsset) {
    AbsentTuning::LoadAsync();
    StepFrames(3);
    EXPECT_EQ(TakeErrors("AbsentTuning failed to load"), 1);
}

} // namespace
