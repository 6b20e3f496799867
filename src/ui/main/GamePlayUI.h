#pragma once

#include "core/visuals/IdolState.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectPool.h"
#include "engine/values/BigInteger.h"
#include "engine/values/TimeSpan.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/ui/BasePopup.h"
#include "ui/main/chat/ChatInfo.h"
#include "ui/main/chat/SuspendReason.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class ParticleEmitter;
class Text;
} // namespace engine

class BarHype;
class FrameCountDownTime;
class FrameView;
class GiftSlotView;
class IconWiggle;
class LivestreamChatPresenter;
class PkController;
class StreamerProfile;

namespace Quillon::UI {

// The main screen: the stream's overlay, which stays under every other screen. It also decides when
// the automatic popups and the home hints may appear, and clears the stage for the idol's hype.
// Each group of methods below names the file that holds it.
class GamePlayUI final : public BasePopup {
public:
    // A count that is drawn from `min` up to, but not including, `max`.
    struct CountRange {
        int min = 0;
        int max = 0;
    };

    // Counters and meters.
    engine::Ref<StreamerProfile> streamerProfile;
    engine::Ref<FrameView> frameView;
    engine::Ref<BarHype> barHype;
    engine::Ref<engine::Text> textCoinDonate;
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Text> textPkTicketHud;
    engine::Ref<engine::Object> frameTicket;
    engine::Ref<FrameCountDownTime> countDownX2Heart;
    engine::Ref<FrameCountDownTime> countDownAutoClick;
    std::vector<engine::Ref<GiftSlotView>> giftSlots;
    engine::Ref<PkController> pkController;
    engine::Ref<LivestreamChatPresenter> chatPresenter;

    // Buttons. The parents of the closet, room and skill markers are what the hints point at.
    engine::Ref<engine::Button> btnClaimDonate;
    engine::Ref<engine::Button> btnNewHouse;
    engine::Ref<engine::Button> btnPkRequest;
    engine::Ref<engine::Button> btnTask;
    engine::Ref<engine::Object> ticketShopButton;
    engine::Ref<engine::Object> removeAdsButton;
    engine::Ref<engine::Image> dotRedClaimDonate;
    engine::Ref<engine::Image> dotRedCloset;
    engine::Ref<engine::Image> dotRedHouse;
    engine::Ref<engine::Image> dotRedSkill;
    engine::Ref<engine::Image> dotNewHouse;
    engine::Ref<engine::Image> dotRedTask;
    engine::Ref<engine::Object> handNewHouse;
    engine::Ref<engine::Object> handGift;
    engine::Ref<IconWiggle> tweenIconTask;

    // Effects.
    engine::Ref<engine::Object> tfVfx;
    engine::Template ranhPrefab;
    engine::Template vfxEmojiPrefab;
    engine::Ref<engine::ParticleEmitter> vfxClaimCoin;
    // Where the claimed coins fly to.
    engine::Ref<engine::Object> coinIcon;
    // Reactions in about a second, while the idol idles, poses and dances.
    CountRange countReacIdle;
    CountRange countReacTap;
    CountRange countReacDance;

    // Layers.
    engine::Ref<engine::CanvasGroup> canvasGroupUi;
    engine::Ref<engine::CanvasGroup> canvasGroupChat;
    engine::Ref<engine::CanvasGroup> canvasBanner;
    engine::Ref<engine::Object> frameBanner;
    float frameBannerHeight = 140.0f;

    // What makes way for the hype.
    engine::Ref<engine::CanvasGroup> claimDonateCanvasGroup;
    engine::Ref<engine::CanvasGroup> taskCanvasGroup;
    engine::Ref<engine::Object> frameButtons;
    engine::Ref<engine::Object> frameTopRight;
    engine::Ref<engine::Object> barChat;
    float hypeUiTweenDuration = 0.3f;
    float hypeUiHidePadding = 24.0f;
    float frameTopRightHypeHideOffsetX = 100.0f;
    float barChatHypeHideOffsetY = 150.0f;

    // Null until the popup manager has created the screen.
    static GamePlayUI* Find();

    // State and counters (GamePlayUI.cpp).

    // It has finished showing and is not hiding.
    bool IsReady() const { return _isReady; }
    void SetCanvasGroup(bool isOn);
    void OnShowBanner(bool isShow);
    void RefreshBannerFrameLayout();
    void RefreshTicketShopVisibility();
    void ShowButtonNewHouse(bool isShow);
    void SetAmountText(const std::string& amount);

    void SyncBoosterCountdownsFromController();
    void AddTimeCountDownX2Heart(float time);
    void AddTimeCountDownAutoClick(float time);

    void OnShowButtonPkRequest(bool isShow);
    bool TryStartPk();
    void CompleteGameplayPk();
    bool IsGameplayPkActive() const;

    // What the tutorials point at; each may be null.
    engine::Image* GetBarHypeFillImage() const;
    engine::Image* GetClaimDonateImage() const;
    engine::Object* TaskButtonTransform() const;

    // Buttons (GamePlayUIButtons.cpp).

    void _OnShowClosetPopup();
    void _OnShowHousePopup();
    void _OnShowSkillPopup();
    void _OnShowTicketShop();
    void _OnShowSettingsPopup();
    void _OnShowClaimDonatePopup();
    void _OnShowClaimAfkPopup();
    void _OnShowBuyNewHousePopup();
    // Does nothing: a duel starts without a request popup, through StartPk.
    void _OnShowPkRequestPopup() {}
    void _OnShowTaskPopup();
    void _OnShowRemoveAdsPopup();
    void OnShowRemoveAdsPopup();
    void StartPk();

    // For debugging; never to be bound to a control of the player's.
    void SetTimeScale(float timeScale);
    void RemoveAds();

    // Chat, reactions and coin effects (GamePlayUIChat.cpp).

    void OnAppendChat();
    void OnAppendDonate();
    void ShowChatsClaimDonate(bool isShow);
    // A "+12" that flies up from the donation button.
    void OnShowVfx(const engine::BigInteger& countCoin);
    void OnShowVfxClaimCoin();

    // What holds automatic popups back (GamePlayUIBlockers.cpp).

    // The away income, the daily reward or a story still has to have its turn.
    bool ShouldDeferFreeGiftForAfk() const;
    bool ShouldDeferHomeTutorialForStartupRewards() const;
    bool ShouldDeferAutomaticPopupsForStartupRewards() const;
    // An away reward is being worked out or waits for its popup.
    bool IsAfkRewardComing() const;
    // None when the rank-up popup may show now.
    std::optional<std::string_view> GetRankUpBlockReason() const;

    // Presented or hiding.
    static bool IsEntryPopupVisible(PopupId popupId);
    static bool IsDailyRewardVisible();
    static bool HasPriorityStories();
    // The popups that cover the main screen.
    static std::span<const PopupId> RankUpBlockingOverlayPopupIds();

    // Away income (GamePlayUIAwayIncome.cpp).

    void SaveAfkTime();
    // Turns the time away into a reward that waits for its popup.
    void PrepareAfkRewardForEntry();
    void ScheduleCalculateCoinAfk();
    // Hands the waiting reward to its popup, if that may show now.
    bool ShowClaimAfkPopup();
    void StopAfkPopupCoroutine(bool clearReward);

    // Daily reward and rank-up (GamePlayUIRewards.cpp).

    void ScheduleDailyRewardPopup();
    void NotifyUpgradeShopClosedForDailyReward();
    void OnDailyRewardClosed();
    void TryScheduleRankUpPopup();
    static bool IsRankUpAvailable();

    // Home hints (GamePlayUIHints.cpp).

    void TryShowHouseUpgradeTutorial();
    void TryShowSkillBuyTutorial();
    void TryShowQuestTutorials();
    void TryShowClosetBuyTutorial();
    void TryShowFreeGiftHand();
    void DismissFreeGiftHand();
    // Around a popup that covers the screen without hiding it.
    void BeginOverlayTutorialSuppress();
    void EndOverlayTutorialSuppress();
    // Retries the rank-up popup and the hints: now, or once the screen is back.
    void TryRestoreUpgradeTutorialsAfterOverlay();
    void ScheduleRestoreUpgradeTutorialsAfterOverlay();

    // Hype layout (GamePlayUIHype.cpp).

    void HideHypeGameplayUI();
    void ShowHypeGameplayUI();
    bool IsHomeTutorialBlockedByHype() const { return _isHypeUiHidden || _pendingHypeUiHidden; }
    static bool IsIdolInHype() { return CurrentIdolState() == IdolState::Hype; }

private:
    // GamePlayUI.cpp
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    void OnShowStarted() override;
    void OnShowCompleted() override;
    void OnHideStarted() override;
    void OnLateFrame() override;

    bool IsPresentedAndReady() const { return IsPresented() && _isReady; }
    void SetListening(bool isListening);
    void OnGameEvent(EventName name, const EventData& payload);
    void InitProfileAndViewers();
    void RestoreBoosters();
    void OnActiveClaimDonate();
    void OnActiveDots();
    void RefreshQuestHud();
    void BindGiftSlots();
    void RefreshGiftSlots();
    bool HasGiftInSlot(int slotIndex) const;
    static bool AreQuestsOn();

    // GamePlayUIButtons.cpp
    void HideThen(void (GamePlayUI::*open)());
    void OpenCloset();
    void OpenRoomShop();
    void OpenSkillShop();
    void OpenTicketShop();

    // GamePlayUIChat.cpp
    void EnsureChatPresenter();
    void SuspendChat(SuspendReason reason, bool isSuspended);
    bool CanAppendChat() const;
    std::optional<ChatInfo> CreateFillChatInfo();
    engine::Object* GetReactionOrigin() const;
    engine::Task EmojiLoop();
    int DrawReactionCount() const;
    void SpawnReaction();
    template <class Effect>
    Effect& Spawn(engine::ObjectPool& pool, engine::Vec2 worldPosition);

    // GamePlayUIBlockers.cpp
    static bool IsSplashLoaded();
    static bool IsChatCoveredByOverlay();
    static bool IsDailyRewardBlockedByPopup();
    bool IsOnStage() const;
    bool IsStreamUndisturbed() const;
    bool IsAfkPopupHardBlocked() const;
    bool CanShowAfkPopupNow() const;
    bool CanShowDailyRewardNow() const;

    // GamePlayUIAwayIncome.cpp
    void CalculateCoinAfk();
    void OfferAfkReward(engine::TimeSpan absence);
    void AddToOpenAfkOffer(engine::TimeSpan absence);
    engine::Task WaitToShowAfkPopup();
    // Clear hands the reward to its popup; drop gives it up for good.
    void ClearAfkReward();
    void DropAfkReward();
    void SetAfkPopupPending(bool isPending);

    // GamePlayUIRewards.cpp
    void StartFirstDailyRewardDelay();
    engine::Task WaitToShowDailyReward();
    engine::Task PollRankUp();

    // GamePlayUIHints.cpp
    void TryShowHomeHints();
    void RefreshNewHouseHand();
    void RefreshOverlayBlockedHintHands();
    engine::Task RestoreHintsWhenReady();
    bool CanStartShopHint() const;
    static void DismissHint();
    static void DismissHomeTutorialForHype();

    // GamePlayUIHype.cpp
    static IdolState CurrentIdolState();
    void SyncHypeUiWithIdolState();
    void RefreshHypeUiShowPositions();
    void KillHypeUiTweens();
    void ApplyHypeUiHidden(bool immediate);
    void ApplyHypeUiShown();
    void ResetHypeUiImmediate(bool force);
    void PutHypeUiAtRest();
    void SetChatHypeTempo(bool isHype);

    bool _isReady = false;
    bool isApplicationPaused = false;
    // Once the ticket shop has been offered, it stays.
    bool isTicketUiUnlocked = false;
    engine::ObjectPool _coinLabels;
    engine::ObjectPool _reactions;
    engine::TaskHandle _emojiLoop;
    engine::TaskHandle _hintRestore;

    // The away reward that has not reached its popup yet, and the time that it pays for.
    engine::BigInteger coinAfk;
    engine::TimeSpan timeAfkDuration;
    bool isAfkPopupPending = false;
    bool awaitingAfkDecision = false;
    double afkPopupEarliestShowTime = 0.0;
    engine::TaskHandle _afkPopupWait;

    // In real time; it concerns only the first daily reward ever.
    std::optional<double> dailyRewardPostTutorialShowTime;
    engine::TaskHandle _dailyRewardWait;
    engine::TaskHandle _rankUpPoll;

    // The first two resting places are empty until they have been captured.
    std::optional<engine::Vec2> _frameButtonsShowPos;
    std::optional<engine::Vec2> _barChatShowPos;
    engine::Vec2 _frameTopRightShowPos;
    bool _isHypeUiHidden = false;
    // The idol is in hype, but the screen was not there to make way.
    bool _pendingHypeUiHidden = false;
    bool _needsDefaultUiRestore = false;
};

} // namespace Quillon::UI

using Quillon::UI::GamePlayUI;

void BuildGamePlayUI(engine::Object& root);
