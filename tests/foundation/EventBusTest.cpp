/*
 * Exercises the event bus through small subscriber components, and with it the listener and binder
 * components that react to its events. Subscribers append their object's name to one static
 * string, which the fixture clears before each dispatch, so the result spells out who was called
 * and in what order. The bus is a shared instance, and the events used here carry the integer 7.
 */
#include "FoundationTest.h"
#include "foundation/events/EventDataBinder.h"
#include "foundation/events/EventListener.h"

#include <climits>

namespace {

constexpr EventName Ticket = EventName::OnChangeTicket;

// Signs the shared record when it hears an event, and offers members to the binder.
class Subscriber final : public engine::Component, public engine::HasNamedMembers {
public:
    static inline std::string heard;

    // The name is written before the follow-up runs, so a subscriber that throws or changes the
    // bus is still on record.
    void Hear(EventName, const EventData&) {
        heard += Owner().Name();
        then();
    }

    void ListMembers(engine::NamedMembers& members) override {
        members.AddField("label", label);
        // Given a getter but no setter, which is what makes the binder report it as not writable.
        members.AddProperty<int>("Length", [this] { return static_cast<int>(label.size()); });
    }

    // Builds a new handler on each call; removal and the duplicate check still work because
    // handlers are matched by object and method.
    EventDispatcher::Handler Handler() { return {this, &Subscriber::Hear}; }

    std::string label;
    engine::Callback<> then;
};

class EventBusTest : public FoundationTest {
protected:
    Subscriber& Subscribe(const std::string& name, int priority = 0) {
        auto& subscriber = NewObject(name).Add<Subscriber>();
        bus.AddListener(Ticket, subscriber.Handler(), priority);
        return subscriber;
    }

    std::string Dispatch() {
        Subscriber::heard.clear();
        bus.Dispatch(Ticket, 7);
        return Subscriber::heard;
    }

    Subscriber& Bind(const std::string& field, bool format) {
        const auto build = [&](engine::Object& root) {
            auto& binder = root.Add<EventDataBinder>();
            binder.eventName = "OnChangeTicket";
            binder.component = root.Add<Subscriber>();
            binder.field = field;
            // With formatting on, the payload 7 becomes "x07".
            binder.formatter.emplace("x{0:00}");
            binder.format = format;
        };
        return *NewObject().AddChild("Bound", build).Get<Subscriber>();
    }

    EventDispatcher& bus = EventDispatcher::Instance();
};

// Lower priorities run first. Among equals the newest usually leads, as A before a and B before b,
// but C ties with the last listener of a mixed list and is put after c.
TEST_F(EventBusTest, HandlersRunByPriorityAndTheNewestFirstExceptAtTheEnd) {
    const std::pair<const char*, int> subscriptions[] = {{"a", 0},       {"b", 5},      {"c", 10},
                                                         {"B", 5},       {"C", 10},     {"A", 0},
                                                         {"z", INT_MAX}, {"_", INT_MIN}};
    for (const auto& [name, priority] : subscriptions) {
        Subscribe(name, priority);
    }
    EXPECT_EQ(Dispatch(), "_AaBbcCz");
    bus.SetPaused(true);
    EXPECT_EQ(Dispatch(), "");
}

TEST_F(EventBusTest, ADuplicateIsRefused) {
    ZORDebug::Show();
    Subscriber& subscriber = Subscribe("a");
    // Another priority does not make it another listener: the call is refused, so one removal is
    // enough to silence it.
    bus.AddListener(Ticket, subscriber.Handler(), 3);
    EXPECT_TRUE(HasLogged("already added"));
    EXPECT_EQ(Dispatch(), "a");
    bus.RemoveListener(Ticket, subscriber.Handler());
    EXPECT_EQ(Dispatch(), "");
}

TEST_F(EventBusTest, ChangesDuringADispatchWaitForTheNextAndTheDeadAreNeverCalled) {
    Subscribe("d").Destroy();
    Subscriber& removed = Subscribe("r");
    Subscriber& first = Subscribe("f");
    // The first dispatch still reaches r, removed while it runs, and not yet n, giving "fr". The
    // second has n in front and r gone, giving "nf".
    first.then = {&first, [&] {
                      bus.RemoveListener(Ticket, removed.Handler());
                      Subscribe("n");
                      // Without this the second dispatch would subscribe another n.
                      first.then = nullptr;
                  }};
    StepFrames();
    EXPECT_EQ(Dispatch(), "fr");
    EXPECT_EQ(Dispatch(), "nf");
}

TEST_F(EventBusTest, AThrowEndsTheDispatchAndReachesTheSender) {
    Subscribe("c");
    Subscribe("b").then = [] { throw std::runtime_error("broken"); };
    Subscribe("a");
    EXPECT_THROW(Dispatch(), std::runtime_error);
    // Read directly because the throw lost Dispatch's return value; c, the oldest, was never
    // reached.
    EXPECT_EQ(Subscriber::heard, "ab");
}

TEST_F(EventBusTest, AListenerReactsToItsExactNameWhileEnabled) {
    engine::Object& scene = NewObject();
    // The other spelling and the number stay silent, so exactly one "!" is heard.
    for (const char* name : {"OnChangeTicket", "onChangeTicket", "2"}) {
        scene.AddChild(name, [name](engine::Object& root) {
            auto& listener = root.Add<EventListener>();
            listener.eventName = name;
            listener.handler.Add([] { Subscriber::heard += "!"; });
        });
    }
    EXPECT_EQ(Dispatch(), "!");
    scene.SetActive(false);
    EXPECT_EQ(Dispatch(), "");
}

TEST_F(EventBusTest, TheBinderWritesThePayloadOrSaysWhyItCannot) {
    ZORDebug::Show();
    const Subscriber& target = Bind("label", true);
    Bind("Length", true);
    Bind("missing", true);
    Bind("", true);
    EXPECT_EQ(TakeErrors("is not writable"), 1);
    EXPECT_EQ(TakeErrors(R"(Cannot find field or property named "missing")"), 1);
    EXPECT_EQ(TakeErrors("Either event type, component or target field is not valid"), 1);
    Dispatch();
    EXPECT_EQ(target.label, "x07");

    // Without formatting the integer goes unconverted to a string field, and the failed cast
    // passes through the bus to the sender.
    Bind("label", false);
    EXPECT_THROW(Dispatch(), std::bad_any_cast);
}

} // namespace
