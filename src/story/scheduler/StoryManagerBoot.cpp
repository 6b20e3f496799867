/*
 * Leads from the splash to the main screen, with the name popup and the intro chapter in between.
 * The steps are coroutines that run one after another, so a popup that stays open holds back the
 * ones behind it. ChooseIntro picks the chapter and CoPresentIntroAtBoot shows it, then waits
 * until the story state says that it has closed. A step with nothing to show logs the reason and
 * returns, and the main screen still follows.
 */
#include "core/startup/Splash.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/values/Format.h"
#include "foundation/ui/UIManager.h"
#include "story/data/StoryLocaleProvider.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/SubStoryLogicLoader.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/OnboardingGate.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/settings/SetNamePopup.h"

using engine::Log;
using engine::Task;
using engine::Until;

namespace {

constexpr double StoryFilesTimeoutSeconds = 10.0;

// The sub-story file is loaded along with these two but not asked for here, so the intro does not
// depend on it.
bool AreStoryFilesReady() {
    return StoryLogicLoader::IsReady() && StoryLocaleProvider::IsReady();
}

// The data service has normally loaded them all, and then none of this takes a frame.
Task CoLoadStoryFiles() {
    co_await StoryLogicLoader::CoLoadFromPackage();
    co_await SubStoryLogicLoader::CoLoadFromPackage();
    co_await StoryLocaleProvider::CoLoadFromPackage();
    // Counted in real time from the moment that the three loads have returned, so it comes on top
    // of what they took.
    const double deadline = engine::Time::Real() + StoryFilesTimeoutSeconds;
    // Running out of time raises no error. ChooseIntro asks for the files again and deals with
    // those that are still not ready.
    co_await Until([&] { return AreStoryFilesReady() || engine::Time::Real() >= deadline; });
}

bool HasMetIntro() {
    return StaticVariables::FirstOnboardingTutShown() ||
           StoryManager::HasSeenChapter(StoryManager::IntroChapterId);
}

// Cutting the onboarding marks every main chapter as seen. One bad launch must not do that to a
// player who is past the intro.
void SkipIntro(std::string_view warning) {
    Log::Warning(warning);
    if (!HasMetIntro()) {
        OnboardingGate::SkipBecauseFirstTutNotShown();
    }
}

const StoryChapterJson* FindUnseenStartGameIntro() {
    for (const StoryChapterJson* chapter :
         StoryLogicLoader::CollectByTriggerKind(StoryTriggerKind::StartGame)) {
        // A chapter without an id is passed over, since the seen marks are kept by id.
        if (!chapter->id.empty() && !StoryManager::HasSeenChapter(chapter->id)) {
            return chapter;
        }
    }
    return nullptr;
}

} // namespace

Task StoryManager::CoFinishBootAfterSplash(float delaySeconds) {
    Log::Info("[StoryManager] CoFinishBootAfterSplash start.");
    if (UIManager* popups = UIManager::Instance()) {
        if (auto* mainScreen = popups->GetPopup<GamePlayUI>(PopupId::GamePlayUI)) {
            mainScreen->PrepareAfkRewardForEntry();
        }
    }
    co_await CoPresentSetNameAtBoot();
    co_await CoPresentIntroAtBoot(delaySeconds);

    // Asked for again, since the pointer from the top was taken before two waits of unknown
    // length.
    if (UIManager* popups = UIManager::Instance()) {
        popups->ShowPopup(PopupId::GamePlayUI);
        Log::Info("[StoryManager] Show GamePlayUI sau Story Lite.");
    } else {
        Log::Error("[StoryManager] UIManager null — khong Show duoc GamePlayUI.");
    }
    // Stands outside the branches, so that the splash transition is completed without a UI manager
    // too.
    Splash::CompleteSplashTransition();
    Log::Info("[StoryManager] CoFinishBootAfterSplash done.");
}

Task StoryManager::CoPresentIntroBeforeTutorial() {
    co_await CoPresentIntroAtBoot(0.0f);
}

Task StoryManager::CoPresentSetNameAtBoot() {
    Log::Info("[StoryManager] CoPresentSetNameAtBoot start.");
    OnboardingGate::EnsureResolved();
    if (!OnboardingGate::ShouldPresentFirstEnterOnboarding()) {
        Log::Info("[StoryManager] Skip SetName: khong phai first-play.");
        co_return;
    }
    if (StaticVariables::HasChosenIdolName()) {
        Log::Info("[StoryManager] Skip SetName: da chon ten.");
        co_return;
    }
    // This wait has no deadline, unlike the one for the story files: the boot stands here until
    // the UI manager exists.
    co_await Until(&UIManager::Exists);
    const engine::Ref<SetNamePopup> popup =
        UIManager::Instance()->GetPopup<SetNamePopup>(PopupId::SetNamePopup);
    if (!popup) {
        Log::Error("[StoryManager] SetNamePopup chua dang ky BasePopupSO — tiep story.");
        co_return;
    }

    // Shared, since the popup keeps its callback if this task is stopped.
    const auto isClosed = std::make_shared<bool>(false);
    popup->SetFirstPlay(true);
    popup->SetData(true)
        .SetOnCompleteHide({this, [isClosed] { *isClosed = true; }})
        .Show(true, 0.0f);
    Log::Info("[StoryManager] SetNamePopup dang hien — cho Confirm.");
    co_await Until([&] { return *isClosed; });
    // Taken off again, so that a later use of the same popup does not call back into this step.
    popup->SetOnCompleteHide(nullptr);
    Log::Info("[StoryManager] SetNamePopup da dong.");
}

Task StoryManager::CoPresentIntroAtBoot(float delaySeconds) {
    Log::Info("[StoryManager] CoPresentIntroAtBoot start.");
    OnboardingGate::EnsureResolved();
    co_await CoLoadStoryFiles();
    const std::optional<StoryChapterJson> intro = ChooseIntro();
    if (!intro) {
        co_return;
    }
    Log::Info("[StoryManager] Present intro id={0} delay={1}s lines={2}", intro->id, delaySeconds,
              intro->lines.size());
    if (delaySeconds > 0.0f) {
        co_await engine::RealSeconds(delaySeconds);
    }
    co_await Until(&UIManager::Exists);

    // Read before MarkFirstOnboardingTutShown, so that the failure branch judges by the state from
    // before this attempt.
    const bool hadMetIntro = HasMetIntro();
    RemoveFromPending(intro->id);
    OnboardingGate::MarkFirstOnboardingTutShown();
    PresentImmediate(*intro);
    // PresentImmediate returns nothing, so the flag is its result. It is not raised when the
    // chapter has no lines, and is lowered again when the popup is missing.
    if (!_isPresenting) {
        Log::Error("[StoryManager] Present intro that bai (popup null?).");
        if (!hadMetIntro) {
            OnboardingGate::SkipBecauseFirstTutNotShown();
        }
        co_return;
    }
    Log::Info("[StoryManager] Intro dang hien — cho den khi dong popup.");
    co_await Until([this] { return !_isPresenting; });
    Log::Info("[StoryManager] Intro da dong.");
}

// When there is none to show, it also settles the rest of the onboarding.
std::optional<StoryChapterJson> StoryManager::ChooseIntro() const {
    // Asked first, so that files which did not load are not mistaken for there being no chapter
    // left to show.
    if (!AreStoryFilesReady()) {
        SkipIntro("[StoryManager] Skip intro: the story files are not ready.");
    } else if (!OnboardingGate::ShouldPresentFirstEnterOnboarding()) {
        Log::Warning("[StoryManager] Skip intro: khong phai first-play / upgrade user.");
        OnboardingGate::MarkAllLiteFirstEnterStoriesSeen();
    } else if (!enableStorySystem) {
        SkipIntro("[StoryManager] Skip intro: enableStorySystem=false.");
    } else if (!IsRemoteStoryOn()) {
        SkipIntro("[StoryManager] Skip intro: OnOffStory=false.");
    } else if (const StoryChapterJson* intro = FindUnseenStartGameIntro()) {
        // Returned as a copy, so that the caller can hold the chapter across its waits without
        // relying on the loader's pointer.
        return *intro;
    } else {
        // HasMetIntro is also true for a player with only the chapter marked as seen, and here the
        // onboarding mark is added to it. SkipIntro then does no more than log.
        if (HasMetIntro()) {
            OnboardingGate::MarkFirstOnboardingTutShown();
        }
        SkipIntro(engine::Format(
            "[StoryManager] Skip intro: khong co START_GAME chua seen. seenIntro={0}",
            HasSeenChapter(IntroChapterId)));
    }
    return std::nullopt;
}
