/*
 * Sorts a save into new or returning once, and keeps the answer in StaticVariables for the later
 * questions. One trace of earlier play makes the player a returning one, whose intro chapters and
 * tutorial steps are then marked done. For a new player the gameplay tutorial still waits until
 * the intro is reported as shown. The questions and marks that depend on the decision take it
 * first themselves, so callers need not call EnsureResolved before them.
 */
#include "story/tutorial/OnboardingGate.h"

#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "foundation/tools/ZORPrefs.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/StoryTriggerParser.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutManager.h"

#include <algorithm>

using engine::Log;
using ZORTool::UserData;

namespace {

bool HasFirstTimeFlag(const UserData& data) {
    return data.isUpgradeTutorial1 || data.isUpgradeTutorial2 || data.firstClaimDonate ||
           data.isBuyCloset || data.isBuySkill || data.firstX2Heart || data.firstAutoClick ||
           data.firstNewHouse;
}

bool HasTutorialKey() {
    return std::ranges::any_of(TutManager::ProgressKeys, [](std::string_view key) {
        return ZORTool::Tools::ZORPrefs::GetBool(key);
    });
}

bool HasRoomOrClosetProgress(const UserData& data) {
    const bool hasUpgradedItem = std::ranges::any_of(
        data.roomData, [](const ZORTool::UserDataRoom& item) { return item.Level > 0; });
    // None and House1 both count as the starting place, so only a later house is a sign of
    // progress.
    const bool hasMoved =
        data.currentHouse != HouseType::None && data.currentHouse != HouseType::House1;
    return hasUpgradedItem || data.closetLevel > 0 || data.closetCurrent != TypeCloset::None ||
           hasMoved;
}

bool IsFirstEnterChapter(const StoryChapterJson& chapter) {
    return chapter.useLiteUi ||
           StoryTriggerParser::Parse(chapter.trigger).Kind == StoryTriggerKind::StartGame;
}

} // namespace

void OnboardingGate::EnsureResolved() {
    if (StaticVariables::OnboardingGateResolved()) {
        return;
    }
    const bool isReturning = DetectExistingPlayerSave();
    // Set before the skip below, which comes back here through MarkAllLiteFirstEnterStoriesSeen.
    // That inner call must find the decision taken, or the two would call each other without end.
    StaticVariables::SetOnboardingGateResolved(true);
    StaticVariables::SetAllowOnboardingChain(!isReturning);
    StaticVariables::SetFirstOnboardingTutShown(false);
    if (isReturning) {
        SkipEntireOnboardingChain(true);
        Log::Info("[OnboardingGate] Returning/upgrade player — skip toan bo onboarding.");
    } else {
        StaticVariables::SaveData(true);
        Log::Info("[OnboardingGate] First-play player — cho phep chuoi onboarding.");
    }
}

// One sign is enough: a save with no launches counted but 5 coins is a returning player's. A
// launch count of 1 is enough too, so the decision has to come before the present launch is
// counted.
bool OnboardingGate::DetectExistingPlayerSave() {
    const UserData& data = StaticVariables::UserData();
    return data.appLaunchCount > 0 || HasFirstTimeFlag(data) || !data.seenStoryIds.empty() ||
           HasTutorialKey() || HasRoomOrClosetProgress(data) || StaticVariables::Coin() > 0 ||
           StaticVariables::CoinDonate() > 0;
}

bool OnboardingGate::ShouldPresentFirstEnterOnboarding() {
    EnsureResolved();
    return StaticVariables::AllowOnboardingChain();
}

bool OnboardingGate::ShouldRunGameplayTutorial() {
    return ShouldPresentFirstEnterOnboarding() && StaticVariables::FirstOnboardingTutShown() &&
           TutManager::IsTutorialEnabled();
}

void OnboardingGate::MarkFirstOnboardingTutShown() {
    // A returning player's save is left alone, and a second call neither saves nor logs.
    if (!ShouldPresentFirstEnterOnboarding() || StaticVariables::FirstOnboardingTutShown()) {
        return;
    }
    StaticVariables::SetFirstOnboardingTutShown(true);
    StaticVariables::SaveData(true);
    Log::Info("[OnboardingGate] First onboarding tut shown.");
}

void OnboardingGate::SkipBecauseFirstTutNotShown() {
    EnsureResolved();
    // The permission for the chain is not withdrawn here. This flag is what makes
    // ShouldRunGameplayTutorial answer no from now on.
    StaticVariables::SetFirstOnboardingTutShown(false);
    SkipEntireOnboardingChain(true);
    Log::Info("[OnboardingGate] First tut not shown — skip chuoi tut sau.");
}

void OnboardingGate::SkipEntireOnboardingChain(bool saveImmediately) {
    MarkAllLiteFirstEnterStoriesSeen();
    TutManager::ApplyDisabledTutorialProgress(false);
    if (saveImmediately) {
        // Comes after both kinds of marks, so that one save holds them all.
        StaticVariables::SaveData(true);
    }
}

void OnboardingGate::MarkAllLiteFirstEnterStoriesSeen() {
    // Before any mark: a seen story would make an undecided save look like a returning player's.
    EnsureResolved();
    // The save is often decided before the story file has loaded. There are no chapters to mark
    // then, and the boot marks them once it has.
    if (StoryLogicLoader::IsLoaded()) {
        for (const StoryChapterJson& chapter : StoryLogicLoader::GetAll()) {
            if (!chapter.id.empty() && IsFirstEnterChapter(chapter) &&
                !StoryManager::HasSeenChapter(chapter.id)) {
                StoryManager::MarkChapterSeen(chapter.id, false);
            }
        }
    }
    // These two are marked even while no chapters are loaded, because their ids are known here.
    for (const std::string_view id : {IntroFallbackId, LegacyIntroId}) {
        if (!StaticVariables::HasSeenStory(id)) {
            StaticVariables::MarkStorySeen(id, false);
        }
    }
}
