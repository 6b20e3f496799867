/*
 * Pins down when a component's hooks run and how long objects, references and delegates last.
 * Components append letters to one shared trace, so a test can read the order of calls as a
 * string; the fixture's constructor empties it, since it outlives a single test. Destruction takes
 * effect at the end of a frame, so tests step frames before they expect an object to be gone.
 */
#include "engine/scene/Event.h"
#include "engine/scene/ObjectPool.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::string trace;

// Writes one letter for each hook, and runs what the test gives it when it is created.
class Probe : public Component {
public:
    Ref<Object> link;
    Callback<Probe&> whenCreated;
    int count = 0;

    void Count() { ++count; }

private:
    void OnCreated() override {
        trace += 'C';
        // Left empty by tests that need no action at this point, and calling it then does nothing.
        whenCreated(*this);
    }
    void OnEnabled() override { trace += 'E'; }
    void OnFirstFrame() override { trace += '1'; }
    void OnFrame() override { trace += 'F'; }
    void OnDisabled() override { trace += 'D'; }
    void OnDestroyed() override { trace += 'X'; }
    void OnPause(bool) override { trace += 'P'; }
};

// Writes its name in each frame; in its first, it may bring another to life.
class Named : public Component {
public:
    char name = '?';
    Callback<> atFirstFrame;

private:
    void OnFirstFrame() override { atFirstFrame(); }
    void OnFrame() override { trace += name; }
};

// Fails in each frame by going through a reference to nothing, which throws an exception that the
// test can look for.
class Thrower : public Component {
    void OnFrame() override { Ref<Object>()->SetActive(true); }
};

class Lifetime : public EngineTest {
protected:
    Lifetime() { trace.clear(); }

    // The probe is added inside the function that builds the object, so that whenCreated is in
    // place by the time OnCreated() calls it.
    static Object& NewProbe(const Callback<Probe&>& whenCreated = {}) {
        return Scenes::Active().AddChild(
            "Probe", [&](Object& root) { root.Add<Probe>().whenCreated = whenCreated; });
    }
};

TEST_F(Lifetime, HooksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Object> object = NewProbe();
    EXPECT_EQ(trace, "CE");
    StepFrames(2);
    object->SetActive(false);
    StepFrames();
    App().SetPaused(true);
    App().SetPaused(false);
    object->SetActive(true);
    object->Destroy();
    EXPECT_TRUE(object);
    StepFrames();
    EXPECT_FALSE(object);
    // CE on creation, 1FF for two frames, D when switched off and nothing in the next frame. PP
    // shows that pausing reaches an inactive object too. Then E without a second 1, a last F
    // although Destroy() was already called, and DX at the end of that frame.
    EXPECT_EQ(trace, "CE1FFDPPEFDX");
}

TEST_F(Lifetime, ACreatedHookMayDeactivateOrDestroyItsObject) {
    NewProbe([](Probe& probe) { probe.Owner().SetActive(false); });
    NewProbe([](Probe& probe) { probe.Owner().Destroy(); });
    StepFrames();
    // Neither probe is ever enabled, so there is no E, and the destroyed one gets its X without a
    // D.
    EXPECT_EQ(trace, "CCX");
}

TEST_F(Lifetime, FrameHooksPassOverTheDestroyedAndKeepTheOrderOfEnabling) {
    const auto add = [](char name) -> Object& {
        Object& object = NewObject(std::string(1, name));
        object.Add<Named>().name = name;
        return object;
    };
    Object& a = add('a');
    // Destroyed before its first frame, so it writes nothing, whereas 'a' further down has already
    // run and still writes once after its Destroy().
    add('b').Destroy();
    add('c');
    StepFrames();
    EXPECT_EQ(std::exchange(trace, ""), "ac");

    // The newcomers may take the places of those that are gone.
    a.Destroy();
    StepFrames();
    add('d');
    Object& e = add('e');
    // 'f' is born in the middle of a frame and still has its turn in that same frame, after 'e':
    // "ac", then "cdef" twice.
    e.Get<Named>()->atFirstFrame = Callback<>::Unowned([&] { add('f'); });
    StepFrames(2);
    EXPECT_EQ(trace, "accdefcdef");

    trace.clear();
    e.SetActive(false);
    StepFrames();
    // Enabling again puts 'e' at the end of the order, behind 'f', instead of back in its old
    // place.
    e.SetActive(true);
    StepFrames();
    EXPECT_EQ(trace, "cdfcdfe");
}

// A component that rests is left out of the frames, and comes back into the frame and the place
// that it would have had if it had been called all along.
TEST_F(Lifetime, AFaultCostsOnlyItsOwnHook) {
    NewObject().Add<Thrower>();
    // Comes after the thrower, so its 1 and F show that the frame goes on past the exception.
    NewProbe();
    StepFrames();
    EXPECT_EQ(trace, "CE1F");
    EXPECT_EQ(TakeErrors("Thrower] Uncaught exception: use of a missing"), 1);
}

TEST_F(Lifetime, InnerReferencesFollowACopyAndOuterOnesStay) {
    Object& outsider = NewObject();
    Object& original = NewProbe();
    Object& child = original.AddChild("Child");
    // This link points within what is copied and must lead to the copy's own child; the child's
    // link points outside and must stay as it is.
    original.Get<Probe>()->link = child;
    child.Add<Probe>().link = outsider;

    const Object& copy = outsider.AddCopyOf(original);
    EXPECT_EQ(copy.Get<Probe>()->link.Get(), copy.Find("Child"));
    EXPECT_EQ(copy.Find("Child")->Get<Probe>()->link.Get(), &outsider);
    EXPECT_EQ(original.Get<Probe>()->link.Get(), &child);
}

TEST_F(Lifetime, DelegatesCompareByObjectAndMethodAndSkipTheDead) {
    auto& kept = *NewProbe().Get<Probe>();
    auto& doomed = *NewProbe().Get<Probe>();
    int orphanCalls = 0;
    Event<> event;
    event.Add({&kept, &Probe::Count});
    event.Add({&doomed, &Probe::Count});
    event.Add({&doomed, [&] { ++orphanCalls; }});
    // Matches the entry added above by its object and method, though it is a separate delegate.
    // The lambda of the same object stays.
    event.Remove({&doomed, &Probe::Count});
    event.Raise();
    EXPECT_EQ(doomed.count, 0);

    doomed.Destroy();
    StepFrames();
    // The lambda touches nothing of the dead probe, but its owner is gone, so it is skipped and
    // orphanCalls stays at 1.
    event.Raise();
    EXPECT_EQ(kept.count, 2);
    EXPECT_EQ(orphanCalls, 1);
}

TEST_F(Lifetime, AnEventChangedWhileItIsRaisedRunsOverTheOldListAndShedsTheDead) {
    auto& first = *NewProbe().Get<Probe>();
    auto& added = *NewProbe().Get<Probe>();
    auto& removed = *NewProbe().Get<Probe>();
    Event<> event;
    event.Add({&first, [&] {
                   first.Count();
                   // Both changes wait for the next raise: the one under way still calls 'removed'
                   // and does not yet call 'added'.
                   event.Add({&added, &Probe::Count});
                   event.Remove({&removed, &Probe::Count});
               }});
    event.Add({&removed, &Probe::Count});
    event.Raise();
    EXPECT_EQ(added.count, 0);
    EXPECT_EQ(removed.count, 1);

    std::vector<Probe*> doomed;
    for (int index = 0; index < 40; ++index) {
        doomed.push_back(NewProbe().Get<Probe>());
        event.Add({doomed.back(), &Probe::Count});
    }
    for (Probe* probe : doomed) {
        probe->Owner().Destroy();
    }
    StepFrames();
    // Changes the list many times while it holds forty dead entries; the living ones must come
    // through with none lost or called twice.
    for (int index = 0; index < 40; ++index) {
        event.Add({&removed, &Probe::Count});
        event.Remove({&removed, &Probe::Count});
    }
    event.Raise();
    EXPECT_EQ(first.count, 2);
    // The second raise adds another entry for 'added', but again too late to be called, so the
    // count is 1.
    EXPECT_EQ(added.count, 1);
    EXPECT_EQ(removed.count, 1);
}

TEST_F(Lifetime, OnlyKeptObjectsSurviveASingleLoad) {
    Scenes::Register("First", [](Object& root) {
        root.AddChild("Lost");
        root.AddChild("Kept").Add<Probe>().whenCreated = [](Probe& probe) {
            probe.Owner().KeepAcrossScenes();
        };
    });
    Scenes::Register("Second", [](Object&) {});
    App().Launch({.firstScene = "First"});
    const Ref<Object> lost = Scenes::Active().Find("Lost");

    const auto load = Scenes::Load("Second", SceneMode::Single);
    // The load has been asked for, but the old scene stands until a frame is stepped.
    EXPECT_TRUE(lost);
    StepFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Scenes::Active().Name(), "Second");
    EXPECT_NE(Scenes::FindFirst<Probe>(), nullptr);
}

TEST_F(Lifetime, AnchoredRectanglesFollowTheirParent) {
    Object& parent = NewObject();
    Transform& panel = parent.AddChild("Panel").GetTransform();
    Transform& corner = panel.Owner().AddChild("Corner").GetTransform();
    // Insets from the left, bottom, right and top. The parent has no size yet, so the panel's top
    // right corner lands at (-30, -40).
    panel.Stretch(10, 20, 30, 40);
    corner.SetAnchor({1, 1});
    EXPECT_EQ(corner.WorldPosition(), (Vec2{-30, -40}));

    parent.GetTransform().SetSize({200, 400});
    parent.GetTransform().SetScale(2);
    // 200 - 10 - 30 = 160 and 400 - 20 - 40 = 340, before scaling. The corner lies at (100 - 30,
    // 200 - 40) from the parent's centre, and the scale of 2 makes that (140, 320).
    EXPECT_EQ(panel.Size(), (Vec2{160, 340}));
    EXPECT_EQ(corner.WorldPosition(), (Vec2{140, 320}));
    corner.SetWorldPosition({0, 0});
    // Measured from the anchor and in unscaled units, hence half of the distance in the world.
    EXPECT_EQ(corner.Position(), (Vec2{-70, -160}));
}

TEST_F(Lifetime, APoolHandsOutEachObjectOnce) {
    ObjectPool pool("Heart", [](Object&) {});
    Object& parent = NewObject();
    Object& first = pool.Take(parent);
    pool.GiveBack(first);
    // Given back twice, but it must be in the pool once, or two takers would share one object.
    pool.GiveBack(first);
    EXPECT_EQ(&pool.Take(parent), &first);
    EXPECT_NE(&pool.Take(parent), &first);
}

} // namespace
