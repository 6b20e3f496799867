#pragma once

#include "app/Game.h"
#include "app/Hooks.h"
#include "core/game/GameController.h"
#include "core/game/GameplayScene.h"
#include "core/game/InputHandler.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/DataServices.h"
#include "data/DataTest.h"
#include "data/remote/RemoteConfig.h"
#include "engine/render/Screen.h"
#include "support/Gestures.h"

using gestures::Press;
using gestures::Release;
using gestures::Tap;

// The stream with the game's own tables and art, and no screens, stories or ads around it.
class StreamTest : public DataTest {
protected:
    StreamTest() {
        ResetGameStatics();
        SetHooks();
    }

    // As far as the splash takes it before the tables are there.
    void Launch(const DataSettings& settings = {}) {
        BuildDataServices(NewObject("Data"), settings);
        _scene = NewObject("Gameplay");
        AddStream(*_scene);
        DataManager::Instance()->FetchData(/*useOnlineData=*/false);
    }

    void Start() {
        Launch();
        ASSERT_TRUE(StepUntil([] { return RemoteConfig::Instance()->IsSessionConfigReady(); }));
        ASSERT_TRUE(StepUntil([] { return Game().IsRoomReady() && Game().IsSpriteDataReady(); }));
    }

    static GameController& Game() { return *GameController::Instance(); }
    static InputHandler& Taps() { return *Game().InputHandler; }
    static IdolController& TheIdol() { return *Game().IdolController; }
    static engine::Vec2 Middle() { return engine::Screen::Size() / 2; }
    engine::Object& Scene() const { return *_scene; }

private:
    engine::Ref<engine::Object> _scene;
};
