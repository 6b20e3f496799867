/*
 * Makes a program out of the SDK's sample pages, with the same start-up phases as the game but
 * without its data, popups or hooks. Each build function makes a page through AddPage, adds the
 * sample's components to the page's root and gives them the widgets they read or write.
 * AtRegistration registers the four scenes by the names in SampleScenes, and the program starts on
 * the main one.
 */
#include "app/samples/Samples.h"

#include "app/SdkStartUp.h"
#include "app/samples/AdsSample.h"
#include "app/samples/SamplePage.h"
#include "foundation/FoundationSetup.h"
#include "sdk/samples/LeaderboardController.h"
#include "sdk/samples/MainSampleController.h"
#include "sdk/samples/SampleProbes.h"
#include "sdk/samples/SampleScenes.h"
#include "sdk/samples/TVKDurationSample.h"
#include "sdk/samples/TVKSample.h"

using engine::Object;
using tvk::SampleScenes;
using namespace kit;
using namespace samples;

namespace {

void BuildMainScene(Object& scene) {
    const Page page = AddPage(scene, "SDK samples", Tone::Primary);
    auto& ui = page.root.Add<tvk::MainGameUI>();
    auto& controller = page.root.Add<tvk::MainSampleController>();
    // The controller reaches the widgets through MainGameUI, so the two are joined before the
    // fields below are filled.
    controller.gameUI = ui;
    ui.txtLog = page.log;

    auto& session = AddSection(page, "Session");
    // The readouts start with a text that says nothing has happened yet, so an untouched line can
    // be told from a failed call.
    ui.txtLoginStatus = AddReadout(session, "LoginStatus", "No login on this screen yet");
    ui.txtUpdateMessage = AddReadout(session, "Update", "Not checked for an update");
    ui.txtIAPRevenue = AddReadout(session, "Properties", "No properties read");
    // This button is bound to the controller here. The three scene buttons below are stored in ui
    // instead, and no handler is added to them on this page.
    AddAction(Row(session, "Buttons"), "GetConfig", "Get the config and log in", Tone::Buy)
        .onClick.Add({&controller, &tvk::MainSampleController::GetTVKConfig});

    auto& device = AddSection(page, "Device");
    ui.txtDeviceId = AddReadout(device, "DeviceId", "DeviceId:");
    ui.txtOS = AddReadout(device, "OS", "OS:");
    ui.txtVersion = AddReadout(device, "Version", "Version:");
    ui.txtPackageName = AddReadout(device, "PackageName", "PackageName:");
    ui.txtSdkVersion = AddReadout(device, "SdkVersion", "SdkVersion:");

    // The page stands for its body when it is passed as a parent, so this row goes below the
    // sections and outside their panels.
    auto& scenes = Row(page, "Scenes");
    ui.btnAdsInhouse = AddAction(scenes, "Ads", "Ads", Tone::Ad);
    ui.btnLeaderboard = AddAction(scenes, "Leaderboard", "Leaderboard", Tone::Coin);
    ui.btnNotification = AddAction(scenes, "Events", "Events", Tone::Skill);
}

void BuildLeaderboardScene(Object& scene) {
    const Page page = AddPage(scene, "Leaderboard", Tone::Coin);
    AddBackButton(page);
    auto& controller = page.root.Add<tvk::LeaderboardController>();

    auto& list = Well(AddSection(page, "Everyone"), "List", Wide(520));
    controller.txtLeaderboard = Text(list, "Entries", "Log in on the main screen first.",
                                     style::Body.Sized(46).Left().Top(), Fill(36));
    // The entries replace this text from code, so it uses the same Basic kind as AddReadout.
    controller.txtLeaderboard->SetKind(engine::TextKind::Basic);

    auto& score = AddSection(page, "Your score");
    // The controller receives the field and both buttons and no click handler is added here, so a
    // button added to this section needs a field in LeaderboardController or a handler of its own.
    controller.inputScore = TextField(score, "Score", "", Wide(120));
    auto& buttons = Row(score, "Buttons");
    controller.btnUpdateScore = AddAction(buttons, "UpdateScore", "Send", Tone::Buy);
    controller.btnReload = AddAction(buttons, "Reload", "Reload", Tone::Plain);
}

void BuildNotificationScene(Object& scene) {
    const Page page = AddPage(scene, "Events", Tone::Skill);
    AddBackButton(page);
    // These four components need no widgets from this page, so nothing keeps a reference to them.
    // TVKSample alone is given readouts.
    page.root.Add<tvk::Test>();
    page.root.Add<tvk::TestSetting>();
    page.root.Add<tvk::TestEventBatch>();
    page.root.Add<tvk::TVKDurationSample>();
    auto& sample = page.root.Add<tvk::TVKSample>();

    auto& section = AddSection(page, "Notifications and analytics");
    sample.statusText = AddReadout(section, "Status", "A login claims the notifications");
    sample.errorText = AddReadout(section, "Error", "No error");
    sample.jsonStatusText = AddReadout(section, "Json", "The JSON writer is unchecked");
    auto& checks = Row(section, "Checks");
    // Login and the two SendEvent handlers are bound as plain functions, without an object.
    // CheckJsonWriter is bound to the sample on this page, whose readouts it can reach.
    AddAction(checks, "Login", "Log in", Tone::Buy).onClick.Add(&tvk::TestEventBatch::Login);
    AddAction(checks, "CheckJson", "Check JSON", Tone::Plain)
        .onClick.Add({&sample, &tvk::TVKSample::CheckJsonWriter});
    auto& events = Row(section, "Events");
    AddAction(events, "SendLevel", "Log a level", Tone::Skill)
        .onClick.Add(&tvk::TestEventBatch::SendEvent);
    AddAction(events, "SendEvents", "Log resources", Tone::Skill)
        .onClick.Add(&tvk::TVKSample::SendEvent);

    // These lines are help text and bind no keys. If a key changes in the sample components, its
    // line has to be changed here by hand.
    auto& keys = AddSection(page, "Keys");
    AddReadout(keys, "Escape", "Escape sends a score to a ranking event");
    AddReadout(keys, "Backspace", "Backspace asks for the running events");
    AddReadout(keys, "Return", "Return claims the finished ones, twice");
    AddReadout(keys, "Quest", "S starts a quest, C completes it, E ends it");
}

// The foundation is here for the kit's fonts.
void AtRegistration() {
    // The resets come before the scenes are registered, in the game's own order of SDK first and
    // foundation second. SampleScenes::Main has to be among the names, since SamplesProgram gives
    // it as the first scene.
    SdkAtRegistration();
    FoundationAtRegistration();
    engine::Scenes::Register(SampleScenes::Main, BuildMainScene);
    engine::Scenes::Register(SampleScenes::Ads, BuildAdsScene);
    engine::Scenes::Register(SampleScenes::Leaderboard, BuildLeaderboardScene);
    engine::Scenes::Register(SampleScenes::Notification, BuildNotificationScene);
}

void BeforeFirstScene() {
    SdkBeforeFirstScene();
    FoundationBeforeFirstScene();
}

void AfterFirstScene() {
    SdkAfterFirstScene();
    FoundationAfterFirstScene();
}

} // namespace

engine::Program SamplesProgram() {
    return {.firstScene = SampleScenes::Main,
            .atRegistration = AtRegistration,
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}
