/*
 * Resets the foundation's static state, starts localization in two later phases, and builds the
 * objects that carry its services and popups. The three phase functions are meant to run in the
 * order of their names, because the first wipes state that the later ones set up. The two Add
 * functions attach children to a scene root and configure them through build functions.
 */
#include "foundation/FoundationSetup.h"

#include "engine/ui/Canvas.h"
#include "foundation/GameHooks.h"
#include "foundation/audio/MusicSystem.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"
#include "foundation/audio/VibrationSystem.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationFontService.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/RuntimeLocalizationBinder.h"
#include "foundation/network/InternetChecker.h"
#include "foundation/scene/KeepObjects.h"
#include "foundation/ui/UIManager.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Object;

namespace {

constexpr const char* SongAddresses[] = {"audio/music/song1", "audio/music/song2",
                                         "audio/music/song3", "audio/music/song4"};

void BuildSound(Object& root) {
    auto& sound = root.Add<SoundSystem>();
    sound.shareAudioSource = root.Add<AudioSource>();
    sound.uIAudioSource = root.Add<AudioSource>();
}

void BuildMusic(Object& root) {
    auto& music = root.Add<MusicSystem>();
    music.musicAudioSource = root.Add<AudioSource>();
    // Leaves exactly the songs listed above, whatever the list held before.
    music.songs.clear();
    // The copy into std::string is what lets the suffix be appended: "audio/music/song1" is paired
    // with "audio/music/song1_dance".
    for (const std::string address : SongAddresses) {
        music.songs.push_back({AudioClip::Load(address), AudioClip::Load(address + "_dance")});
    }
}

} // namespace

void FoundationAtRegistration() {
    SingletonBase::ResetStaticsOnLoad();
    EventDispatcher& bus = EventDispatcher::Instance();
    // A new run starts with no listeners and with the bus unpaused.
    bus.RemoveAllListeners();
    bus.SetPaused(false);
    Assets::Tamsel::Scripts::LocalizationManager::ResetCache();
    GameLocalization::ResetStatics();
    // Puts the settings hooks back to "on" and empties the others, so the application has to
    // connect its hooks after this phase or lose them.
    GameHooks::Reset();
    JorvinDev::Vibration::ResetStatics();
    LocalizationFontService::ResetStatics();
    RuntimeLocalizationBinder::ResetStatics();
}

void FoundationBeforeFirstScene() {
    GameLocalization::RuntimeInitialize();
}

void FoundationAfterFirstScene() {
    RuntimeLocalizationBinder::Initialize();
}

void AddFoundationServices(Object& sceneRoot) {
    sceneRoot.AddChild("Foundation", [](Object& services) {
        // Sits on the parent, with the services below as its children.
        services.Add<KeepObjects>();
        services.AddChild("SoundSystem", BuildSound);
        services.AddChild("MusicSystem", BuildMusic);
        services.AddChild("VibrationSystem").Add<ZORTool::Systems::VibrationSystem>();
        services.AddChild("InternetChecker").Add<InternetChecker>();
    });
}

UIManager& AddPopupManager(Object& sceneRoot) {
    const Object& popups = sceneRoot.AddChild("Popups", [](Object& root) {
        root.Add<engine::Canvas>(PopupSortingOrder);
        // The manager's canvas is the very object it is added to, which received its Canvas
        // component on the line before.
        root.Add<UIManager>().canvas = root;
    });
    // Refers to the component on the new object, so the reference is good only as long as that
    // object lives.
    return *popups.Get<UIManager>();
}
