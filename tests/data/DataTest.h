#pragma once

#include "data/DataHooks.h"
#include "data/DataServices.h"
#include "data/save/StaticVariables.h"
#include "desktop/Install.h"
#include "desktop/Journal.h"
#include "desktop/Settings.h"
#include "engine/net/Network.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/values/JsonMapping.h"
#include "foundation/FoundationSetup.h"
#include "foundation/events/EventDispatcher.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using desktop::Journal;
using desktop::Settings;
using testing::ElementsAre;
using testing::IsEmpty;

// The engine with the desktop's stand-ins, for tests of the data layer.
class DataTest : public EngineTest {
protected:
    using Payloads = std::vector<EventData>;

    static constexpr char SaveKey[] = "PREF_USER_DATA";

    // As the game starts: what an earlier run in the process left is forgotten first.
    DataTest() {
        FoundationAtRegistration();
        DataAtRegistration();
        desktop::Install();
    }
    ~DataTest() override { desktop::Shutdown(); }

    // As if the game had started with that document in its preferences.
    static void LoadSave(const std::string& json) {
        engine::Prefs::SetString(SaveKey, json);
        StaticVariables::Load();
    }

    static engine::DateTime InSeconds(double seconds) {
        return engine::WallClock::Now().AddSeconds(seconds);
    }

    // Collects an event's payloads from now on.
    const Payloads& Listen(EventName name) {
        Payloads& heard = _heard[name];
        EventDispatcher::Instance().AddListener(
            name, EventDispatcher::Handler::Unowned([&heard](EventName, const EventData& data) {
                heard.push_back(data);
            }),
            0);
        return heard;
    }

private:
    std::map<EventName, Payloads> _heard;
};
