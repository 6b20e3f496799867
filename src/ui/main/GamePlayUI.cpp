/*
 * Runs the main gameplay screen, whose HUD mirrors state that the game's services hold. Showing
 * comes in two steps: the start suspends the chat and refreshes what is seen while the screen
 * comes in, and the completion marks it ready, restores the boosters and schedules popups and
 * hints. Hiding takes the readiness back. In between, game events are routed to the same refresh
 * methods, which read the state afresh instead of taking it from the event. The chat is suspended
 * under a separate reason for each cause.
 */
#include "ui/main/GamePlayUI.h"

#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "core/pk/PkController.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "foundation/events/Listening.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/SessionTrackingService.h"
#include "story/quests/QuestManager.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/BarHype.h"
#include "ui/main/FrameView.h"
#include "ui/main/IconWiggle.h"
#include "ui/main/boosters/FrameCountDownTime.h"
#include "ui/main/gifts/GiftSlotView.h"
#include "ui/screens/shops/StreamerProfile.h"

namespace {

// These skip a part that the layout has left out.
void SetActive(const engine::Ref<engine::Component>& part, bool isActive) {
    if (part) {
        part->Owner().SetActive(isActive);
    }
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// Visibility and input are set apart, so a layer can be seen and still let touches through.
void SetLayer(const engine::Ref<engine::CanvasGroup>& layer, bool isVisible, bool takesInput) {
    if (layer) {
        layer->SetAlpha(isVisible ? 1.0f : 0.0f);
        layer->SetTakesHits(takesInput);
        layer->SetInteractable(takesInput);
    }
}

// Without a game controller the duel counts as locked, so callers that have passed this check may
// use the instance.
bool IsDuelUnlocked() {
    return GameController::Exists() && GameController::Instance()->IsPkFeatureUnlocked();
}

} // namespace

GamePlayUI* GamePlayUI::Find() {
    return UIManager::FindPopup<GamePlayUI>(PopupId::GamePlayUI);
}

// The chat layer takes no input even when it is shown, so it does not block what lies under it.
void GamePlayUI::SetCanvasGroup(bool isOn) {
    SetLayer(canvasGroupUi, isOn, isOn);
    SetLayer(canvasGroupChat, isOn, false);
    SuspendChat(SuspendReason::CanvasHidden, !isOn);
}

void GamePlayUI::OnShowBanner(bool isShow) {
    canvasBanner->SetAlpha(isShow ? 1.0f : 0.0f);
    // While it is enabled, the group also keeps the player from pressing what it hides.
    canvasBanner->SetEnabled(!isShow);
    SuspendChat(SuspendReason::BannerHidden, !isShow);
}

void GamePlayUI::RefreshBannerFrameLayout() {
    // Room is kept for the banner only if ads have not been removed, the ads manager exists, the
    // session has unlocked the banner, and non-reward ads are not disabled. If one of these fails,
    // the inset and the frame both go back to 0.
    const bool hasBanner = !StaticVariables::IsRemoveAds() && AdsManager::Exists() &&
                           AdsManager::Instance()->IsBannerSessionUnlocked() &&
                           !AdsManager::IsNonRewardAdsDisabled();
    // Lists that open, such as the languages of the settings, keep clear of the banner.
    engine::Canvas::SetBottomInset(hasBanner ? frameBannerHeight : 0.0f);
    if (frameBanner) {
        frameBanner->GetTransform().SetPosition({0.0f, hasBanner ? frameBannerHeight : 0.0f});
    }
}

void GamePlayUI::RefreshTicketShopVisibility() {
    // Once true, this stays true for the life of the screen, so a later tutorial step cannot hide
    // the ticket parts again. The country check below is not remembered and can still hide them.
    isTicketUiUnlocked =
        isTicketUiUnlocked || !TutManager::IsTutorialEnabled() ||
        StaticVariables::IsUpgradeTutorial1() ||
        TutorialPopup::IsHouseSoftTutorialType(TutorialPopup::CurrentTypeUpgradeTutorial);
    const bool isVisible = isTicketUiUnlocked && !AdsManager::IsRemoveAdsUiBlockedByCountry();

    if (removeAdsButton) {
        // Goes away once ads are removed, while the ticket shop and the ticket counter stay.
        removeAdsButton->SetActive(isVisible && !StaticVariables::IsRemoveAds());
    }
    // The parent's layout is rebuilt only when the button really appears or disappears, as this
    // method runs on several occasions where nothing has changed.
    if (ticketShopButton && ticketShopButton->IsActiveSelf() != isVisible) {
        ticketShopButton->SetActive(isVisible);
        engine::Layout::Rebuild(*ticketShopButton->Parent());
    }
    if (frameTicket) {
        frameTicket->SetActive(isVisible);
    }
}

void GamePlayUI::ShowButtonNewHouse(bool isShow) {
    btnNewHouse->Owner().SetActive(isShow);
}

void GamePlayUI::SetAmountText(const std::string& amount) {
    SetText(_amountText, amount);
}

void GamePlayUI::SyncBoosterCountdownsFromController() {
    if (!GameController::Exists()) {
        return;
    }
    const GameController& game = *GameController::Instance();
    // Behind a story the boosters stand still, and so do their labels.
    const bool isHeld = game.AreBoostersPausedForStory();
    // The remaining seconds come from the controller in both cases; holding differs only in the
    // call that passes them on. A countdown that the layout lacks is skipped.
    const auto sync = [isHeld](FrameCountDownTime* countdown, float seconds) {
        if (!countdown) {
            return;
        }
        if (isHeld) {
            countdown->HoldFrameTime(seconds);
        } else {
            countdown->SetFrameTime(seconds);
        }
    };
    sync(countDownX2Heart.Get(), game.GetAdsBoostRemainingTime());
    sync(countDownAutoClick.Get(), game.GetAutoClickRemainingTime());
}

void GamePlayUI::AddTimeCountDownX2Heart(float time) {
    countDownX2Heart->ActiveFrameTime(time);
}

void GamePlayUI::AddTimeCountDownAutoClick(float time) {
    countDownAutoClick->ActiveFrameTime(time);
}

void GamePlayUI::OnShowButtonPkRequest(bool isShow) {
    // A caller's wish to show the button is not enough: the duel must be unlocked and none may be
    // running. Hiding needs no condition.
    btnPkRequest->Owner().SetActive(isShow && IsDuelUnlocked() && !IsGameplayPkActive());
}

bool GamePlayUI::TryStartPk() {
    if (!IsDuelUnlocked()) {
        return false;
    }
    // The duel button skips the request popup, which is what otherwise draws the rival.
    GameController::Instance()->EnsurePkEnemySession();
    // When the duel does not start, the request button is left as it was and the caller gets
    // false. Otherwise the button goes, since a second request makes no sense during a duel.
    if (!pkController->StartPkAtGameplayScene()) {
        return false;
    }
    OnShowButtonPkRequest(false);
    return true;
}

void GamePlayUI::CompleteGameplayPk() {
    if (pkController) {
        pkController->CompletePkAtGameplayScene();
    }
}

bool GamePlayUI::IsGameplayPkActive() const {
    // A screen without a duel controller counts as having no duel, so the request button is not
    // held back by it.
    return pkController && pkController->IsSessionActive();
}

engine::Image* GamePlayUI::GetBarHypeFillImage() const {
    // Null when the layout has no meter, so callers have to check.
    return barHype ? barHype->GetFillHypeImage() : nullptr;
}

engine::Image* GamePlayUI::GetClaimDonateImage() const {
    return btnClaimDonate ? btnClaimDonate->image.Get() : nullptr;
}

engine::Object* GamePlayUI::TaskButtonTransform() const {
    return btnTask ? &btnTask->Owner() : nullptr;
}

void GamePlayUI::OnCreated() {
    _coinLabels = {"CoinLabel", ranhPrefab};
    _reactions = {"Reaction", vfxEmojiPrefab};
}

void GamePlayUI::OnFirstFrame() {
    // OnShowStarted asks for the presenter too, so it is there whichever of the two comes first.
    EnsureChatPresenter();
}

void GamePlayUI::OnEnabled() {
    SetListening(true);
    // These two and the game events must be taken off again in OnDisabled, or a disabled screen
    // would go on answering them.
    IdolController::OnHypeAnimPlay.Add({this, &GamePlayUI::HideHypeGameplayUI});
    IdolController::OnHypeAnimStop.Add({this, &GamePlayUI::ShowHypeGameplayUI});
    // Stopped first, so that enabling twice does not leave two emoji loops running.
    _emojiLoop.Stop();
    _emojiLoop = StartTask(EmojiLoop());
}

void GamePlayUI::OnDisabled() {
    IdolController::OnHypeAnimPlay.Remove({this, &GamePlayUI::HideHypeGameplayUI});
    IdolController::OnHypeAnimStop.Remove({this, &GamePlayUI::ShowHypeGameplayUI});
    _emojiLoop.Stop();
    StopAfkPopupCoroutine(false);
    _dailyRewardWait.Stop();
    SetListening(false);
    _rankUpPoll.Stop();
    ResetHypeUiImmediate(true);
}

// The shops and the closet open while this screen is hidden, and the banner stays, so only the end
// of the screen takes its inset away.
void GamePlayUI::OnDestroyed() {
    engine::Canvas::SetBottomInset(0.0f);
}

void GamePlayUI::OnPause(bool isPaused) {
    isApplicationPaused = isPaused;
    if (isPaused) {
        SessionTrackingService::FlushSessionEnd();
        // Saved on pausing as well as on quitting, because a mobile system may end a paused app
        // without a quit.
        SaveAfkTime();
        return;
    }
    SessionTrackingService::NotifyForegroundResume();
    PrepareAfkRewardForEntry();
    // While the screen is still coming in, the coins are not scheduled here; OnShowCompleted does
    // it once the screen is ready.
    if (IsShowing() && _isReady) {
        ScheduleCalculateCoinAfk();
    }
    ScheduleDailyRewardPopup();
}

void GamePlayUI::OnQuit() {
    SessionTrackingService::FlushSessionEnd();
    SaveAfkTime();
}

void GamePlayUI::OnShowStarted() {
    // Stays false until OnShowCompleted, which keeps a resume during the transition from
    // scheduling the away coins.
    _isReady = false;
    EnsureChatPresenter();
    SuspendChat(SuspendReason::GameplayHidden, true);
    KillHypeUiTweens();
    RefreshHypeUiShowPositions();
    BasePopup::OnShowStarted();
    Owner().SetAsFirstSibling();

    // The request may be available and the button still stay hidden, as OnShowButtonPkRequest adds
    // its own conditions.
    OnShowButtonPkRequest(GameController::Exists() &&
                          GameController::Instance()->IsPkRequestAvailable());
    // During the tutorial the banner group waits until the claim step is done; without a tutorial
    // it shows from the start.
    OnShowBanner(!TutManager::IsTutorialEnabled() || TutManager::IsClaimTutorialDone());
    RefreshBannerFrameLayout();
    RefreshGiftSlots();
    RefreshQuestHud();
    RefreshTicketShopVisibility();
    // The button for a new house has nothing to lead to in the last one.
    ShowButtonNewHouse(StaticVariables::HouseTypeCurrent() != StaticVariables::LastHouseType);
}

void GamePlayUI::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    // A shop's button was pressed while the screen was still coming in.
    if (!IsPresented()) {
        // Leaving here keeps _isReady false and the chat suspended, so nothing below runs for a
        // screen that is already giving way.
        return;
    }
    engine::Guarded(typeid(*this), [this] { InitProfileAndViewers(); });
    _isReady = true;
    SessionTrackingService::OnGameplayReady();

    OnActiveClaimDonate();
    OnActiveDots();
    // Repeated from OnShowStarted, since the ads and tutorial state may have changed while the
    // screen came in.
    RefreshBannerFrameLayout();
    RefreshTicketShopVisibility();
    RestoreBoosters();
    BindGiftSlots();

    ScheduleCalculateCoinAfk();
    if (StoryManager::Exists()) {
        StoryManager::Instance()->NotifyGamePlayReady();
    }
    ScheduleDailyRewardPopup();
    SyncHypeUiWithIdolState();
    // Ends the suspension that OnShowStarted or OnHideStarted began. One set for a hidden canvas
    // or banner has its own reason and is not lifted by this call.
    SuspendChat(SuspendReason::GameplayHidden, false);
    TryShowHomeHints();
    TryShowFreeGiftHand();
    TryScheduleRankUpPopup();
}

// Leaves the base's step out: making way for a shop is not reported as a closed popup.
void GamePlayUI::OnHideStarted() {
    _isReady = false;
    SuspendChat(SuspendReason::GameplayHidden, true);
    _rankUpPoll.Stop();
    _hintRestore.Stop();
    ResetHypeUiImmediate(true);
    // Notes whether the idol is in hype at the moment of hiding, after the HUD itself has been
    // reset.
    _pendingHypeUiHidden = IsIdolInHype();
}

void GamePlayUI::SetListening(bool isListening) {
    using enum EventName;
    // One list serves both for adding and for removing, so the two cannot drift apart. An event
    // added here also needs a case in OnGameEvent, or it ends in the default and does nothing.
    ListenTo(isListening,
             {OnChangeCoinDonate, OnChangeCoin, OnUpdateItemSkill, OnRemoveAds, OnGiftSlotsChanged,
              OnGiftEffectChanged, OnQuestSlotsChanged, OnChangePkTicket, OnAddFollower,
              OnCompleteStepTutorial},
             {this, &GamePlayUI::OnGameEvent});
}

void GamePlayUI::OnGameEvent(EventName name, const EventData&) {
    switch (name) {
    case EventName::OnChangeCoinDonate:
        OnActiveClaimDonate();
        break;
    case EventName::OnChangeCoin:
    // Coins and skill items both bear on what the player can afford, so either one refreshes all
    // the dots.
    case EventName::OnUpdateItemSkill:
        OnActiveDots();
        break;
    case EventName::OnRemoveAds:
        RefreshBannerFrameLayout();
        // Removing ads frees the banner's room and also hides the button that offers the removal.
        RefreshTicketShopVisibility();
        break;
    case EventName::OnGiftSlotsChanged:
    case EventName::OnGiftEffectChanged:
        RefreshGiftSlots();
        break;
    case EventName::OnQuestSlotsChanged:
    case EventName::OnChangePkTicket:
        RefreshQuestHud();
        break;
    case EventName::OnAddFollower:
        // New followers may have raised the rank, so the popup is tried again here as well as
        // after the screen has shown.
        TryScheduleRankUpPopup();
        break;
    case EventName::OnCompleteStepTutorial:
        ScheduleDailyRewardPopup();
        break;
    default:
        break;
    }
}

void GamePlayUI::InitProfileAndViewers() {
    if (streamerProfile) {
        streamerProfile->Init();
    }
    if (frameView) {
        frameView->Init();
    }
}

void GamePlayUI::RestoreBoosters() {
    // The splash restores them as it ends, so that none of their time passes behind it.
    if (IsSplashLoaded()) {
        SyncBoosterCountdownsFromController();
    } else if (GameController::Exists()) {
        GameController::Instance()->TryRestoreBoostersAfterSplash();
    }
}

void GamePlayUI::OnActiveClaimDonate() {
    const engine::Decimal donation = StaticVariables::CoinDonate();
    const std::string amount = NumberShortFormatter::FormatFixed(donation, 2);
    SetAmountText(amount);
    SetText(textCoinDonate, amount);

    // Less than one whole coin cannot be claimed: at 0.99 the label shows the amount, but the
    // button stays off and has no red dot.
    const bool canClaim = donation >= 1;
    btnClaimDonate->SetInteractable(canClaim);
    SetActive(dotRedClaimDonate, canClaim);
}

void GamePlayUI::OnActiveDots() {
    SetActive(dotRedCloset, ClosetService::CanUpgrade());
    SetActive(dotRedHouse, DataManager::CanBuyItemRoom());
    SetActive(dotRedSkill, DataManager::CanBuyAnySkill());
    SetActive(dotNewHouse, DataManager::CanBuyNextRoom());
    RefreshNewHouseHand();
    TryShowHomeHints();
}

void GamePlayUI::RefreshQuestHud() {
    const bool areQuestsOn = AreQuestsOn();
    // The order matters: the manager's existence is checked before its instance is used, and its
    // readiness before it is asked for quests. With quests turned off it is not asked at all.
    const bool isClaimable = areQuestsOn && QuestManager::Exists() &&
                             QuestManager::Instance()->IsReady() &&
                             QuestManager::Instance()->HasClaimableQuest();
    SetActive(btnTask, areQuestsOn);
    SetActive(dotRedTask, isClaimable);
    if (tweenIconTask && isClaimable) {
        // Each refresh with a claimable quest starts the wiggle anew, and without one it pauses.
        tweenIconTask->Restart();
    } else if (tweenIconTask) {
        tweenIconTask->Pause();
    }
    SetText(textPkTicketHud, std::to_string(StaticVariables::PkTicket()));
    TryShowQuestTutorials();
}

void GamePlayUI::BindGiftSlots() {
    // The index is the place in the list, counted over empty entries too, so a slot missing from
    // the layout does not shift the numbers of those after it. HasGiftInSlot uses the same numbers
    // to ask for gifts.
    for (int index = 0; index < std::ssize(giftSlots); ++index) {
        if (giftSlots[index]) {
            giftSlots[index]->slotIndex = index;
        }
    }
    // The refresh comes after the numbering, so that each slot already has its index when it is
    // redrawn.
    RefreshGiftSlots();
}

void GamePlayUI::RefreshGiftSlots() {
    for (const auto& slot : giftSlots) {
        if (slot) {
            slot->Refresh();
        }
    }
    // Gifts have just changed, so the hand that points at a free one is tried again.
    TryShowFreeGiftHand();
}

bool GamePlayUI::HasGiftInSlot(int slotIndex) const {
    // Accepts any number: a negative one, one past the end and one whose slot is missing all give
    // false before the list entry is used.
    if (slotIndex < 0 || slotIndex >= std::ssize(giftSlots) || !giftSlots[slotIndex]) {
        return false;
    }
    // A gift in a slot that is switched off does not count. The manager is checked before its
    // instance is used.
    return giftSlots[slotIndex]->Owner().IsActiveSelf() && GiftManager::IsAvailable() &&
           GiftManager::Instance()->TryGetSlotGift(slotIndex).has_value();
}

bool GamePlayUI::AreQuestsOn() {
    return RemoteConfig::Values().OnOffQuest;
}
