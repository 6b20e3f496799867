/*
 * Feeds the livestream chat with random comments and donations, and plays the coin and emoji
 * effects. Chat entries reach the presenter in two ways: OnAppendChat and OnAppendDonate push them
 * into its queue, and the presenter pulls others through the fill source that EnsureChatPresenter
 * registers. Effects are taken from object pools by Spawn and go back through their recycle
 * callback. EmojiLoop sets the pace of the reactions by the idol's state.
 */
#include "ui/main/GamePlayUI.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/values/Random.h"
#include "engine/values/Text.h"
#include "ui/main/UiVfxCoinPool.h"
#include "ui/main/chat/LivestreamChatPresenter.h"
#include "ui/main/chat/VfxEmoji.h"

using engine::Random;

namespace {

constexpr GamePlayUI::CountRange DonationCoins{5, 20};

constexpr float ReactionCycleSeconds = 1.0f;
constexpr float MinReactionGap = 0.1f;
constexpr float MaxReactionGap = 0.2f;
constexpr engine::Vec2 ReactionOffset{2.0f, 2.0f};

int Draw(GamePlayUI::CountRange range) {
    return Random::Range(range.min, range.max);
}

// Gives nothing when there is no comment, or when its text is blank and it has no emoji; a comment
// of emoji alone still counts.
std::optional<ChatInfo> CreateRegularChatInfo() {
    const std::optional<ChatCommentItemData> comment = DataManager::GetRandomChatComment();
    if (!comment || (engine::IsBlank(comment->CommentText) && comment->EmojiIndexes.empty())) {
        return std::nullopt;
    }
    return ChatInfo{.name = DataManager::GetRandomChatName(),
                    .comment = comment->CommentText,
                    .icons = comment->EmojiIndexes};
}

} // namespace

// Scale and position are set on each call, since a pooled object may still carry those of its last
// use. The caller runs Init on the result, by which time recycle is in place.
template <class Effect>
Effect& GamePlayUI::Spawn(engine::ObjectPool& pool, engine::Vec2 worldPosition) {
    engine::Object& object = pool.Take(*tfVfx);
    object.GetTransform().SetScale(1.0f);
    object.GetTransform().SetWorldPosition(worldPosition);

    Effect& effect = *object.Get<Effect>();
    // Set once per object and kept through its reuses. The callback holds the pool by reference,
    // so the pool must outlive the effects taken from it.
    if (!effect.recycle) {
        effect.recycle = {this, [&pool](engine::Object& spent) { pool.GiveBack(spent); }};
    }
    return effect;
}

void GamePlayUI::OnAppendChat() {
    if (!CanAppendChat()) {
        return;
    }
    if (std::optional<ChatInfo> info = CreateRegularChatInfo()) {
        chatPresenter->Enqueue(std::move(*info));
    }
}

void GamePlayUI::OnAppendDonate() {
    if (CanAppendChat()) {
        chatPresenter->Enqueue({.name = DataManager::GetRandomChatName(),
                                .coinDonate = Draw(DonationCoins),
                                .isDonate = true});
    }
}

void GamePlayUI::ShowChatsClaimDonate(bool isShow) {
    SuspendChat(SuspendReason::ChatDisabled, !isShow);
    btnClaimDonate->Owner().SetActive(isShow);
}

void GamePlayUI::OnShowVfx(const engine::BigInteger& countCoin) {
    const engine::Vec2 position = btnClaimDonate->GetTransform().WorldPosition();
    Spawn<UiVfxCoinPool>(_coinLabels, position).Init(countCoin);
}

void GamePlayUI::OnShowVfxClaimCoin() {
    // Aimed anew for each play, as the counter may have moved; without an icon the previous target
    // stays.
    if (coinIcon) {
        vfxClaimCoin->SetTarget(coinIcon->GetTransform().WorldPosition());
    }
    vfxClaimCoin->Play();
}

void GamePlayUI::EnsureChatPresenter() {
    // A presenter that is already assigned is kept; the lookup on the chat bar is the fallback.
    if (!chatPresenter && barChat) {
        chatPresenter = barChat->Get<LivestreamChatPresenter>();
    }
    if (!chatPresenter) {
        engine::Log::Error("[GamePlayUI] Missing LivestreamChatPresenter on BarChat — run "
                           "Tools/KO19/Chat/Apply Readable Chat Setup.");
        return;
    }
    if (chatPresenter->EnsureInitialized()) {
        chatPresenter->SetOverlayProbe(&GamePlayUI::IsChatCoveredByOverlay);
        chatPresenter->SetFillSource({this, &GamePlayUI::CreateFillChatInfo});
    }
}

void GamePlayUI::SuspendChat(SuspendReason reason, bool isSuspended) {
    if (chatPresenter) {
        chatPresenter->SetSuspended(reason, isSuspended);
    }
}

bool GamePlayUI::CanAppendChat() const {
    return _isReady && chatPresenter && chatPresenter->CanAccept();
}

std::optional<ChatInfo> GamePlayUI::CreateFillChatInfo() {
    if (!CanAppendChat() || !DataManager::IsInitialDataReady()) {
        return std::nullopt;
    }
    return CreateRegularChatInfo();
}

engine::Object* GamePlayUI::GetReactionOrigin() const {
    return chatPresenter ? &chatPresenter->ReactionOrigin() : barChat.Get();
}

// The gaps between reactions are taken out of the next wait, to hold a cycle near one second.
// Three gaps of 0.1, 0.2 and 0.15 leave a wait of 0.55. Seven gaps of 0.2 use up 1.4 seconds, so
// the wait stays at its floor of 0.1 and that cycle lasts 1.5.
engine::Task GamePlayUI::EmojiLoop() {
    float restOfCycle = ReactionCycleSeconds;
    while (true) {
        co_await engine::Seconds(restOfCycle);
        restOfCycle = ReactionCycleSeconds;
        // Checked in each cycle, so the loop idles while something is missing and picks up once it
        // is there. SpawnReaction looks for the origin again, because it may go during a gap.
        const bool canReact = vfxEmojiPrefab && tfVfx && GetReactionOrigin();
        for (int count = canReact ? DrawReactionCount() : 0; count > 0; --count) {
            SpawnReaction();
            const float gap = Random::Range(MinReactionGap, MaxReactionGap);
            co_await engine::Seconds(gap);
            restOfCycle = std::max(restOfCycle - gap, MinReactionGap);
        }
    }
}

int GamePlayUI::DrawReactionCount() const {
    switch (CurrentIdolState()) {
    case IdolState::Hype:
        return Draw(countReacDance);
    case IdolState::Pose:
        return Draw(countReacTap);
    default:
        return Draw(countReacIdle);
    }
}

void GamePlayUI::SpawnReaction() {
    if (const engine::Object* origin = GetReactionOrigin()) {
        Spawn<VfxEmoji>(_reactions, origin->GetTransform().WorldPosition() + ReactionOffset).Init();
    }
}
