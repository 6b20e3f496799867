/*
 * Presses buttons for the bot while a popup is up. AnswerPopup walks the Replies table and stops
 * at the first listed button that it manages to press; when there is none, Answer deals with the
 * front popup by kind: it reads a story, browses a shop, taps an introduction or lets the player
 * step. Browse splits on IsPerson: a person tries every row of the shop, the others press only
 * what RowsWorthBuying plans and scroll towards it. Choices to take an offer are shared through
 * _offerChoices and last while their popup shows.
 */
#include "playtest/bot/Bot.h"

#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/values/Random.h"
#include "foundation/ui/UIManager.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "story/scheduler/StoryLitePopup.h"
#include "ui/kit/DeliberatePress.h"
#include "ui/screens/shops/ItemHouse.h"
#include "ui/screens/shops/ItemSkill.h"

#include <fmt/core.h>

using namespace engine;

namespace playtest {

namespace {

constexpr double HintSeconds = 1.0;
constexpr double ReadingSeconds = 2.5;
constexpr double ScrollSeconds = 0.4;
constexpr float ScrollNotches = 2.0f;
constexpr Vec2 AboveTheDialogue{0.5f, 0.1f};
constexpr Vec2 OverTheList{0.4f, 0.75f};
constexpr float PersonOfferChance = 0.5f;

// The buttons that the player looks for in a popup, best first. The eager take the offers, and the
// person does now and then.
struct Reply {
    PopupId popup;
    std::vector<std::string_view> offers;
    std::vector<std::string_view> buttons;
};

// A popup stands before those that it may cover.
const std::vector<Reply>& Replies() {
    using enum PopupId;
    // Static, so the iterator that AnswerPopup finds and the end that it compares with belong to
    // one vector. A popup that is not listed here does not count as up; the tutorial is left out,
    // as FollowHint handles it.
    static const std::vector<Reply> replies{
        {AdBreakPopup, {}, {}},
        {NoAdsPopup, {}, {"Ok"}},
        {RemoveAdsPopup, {}, {"Close"}},
        {RequestNotificationPopup, {}, {"Later"}},
        {RatePopup, {}, {"Later"}},
        {SetNamePopup, {}, {"Confirm"}},
        {StoryLitePopup, {}, {"Claim"}},
        {FreeGiftPopup, {}, {"Claim"}},
        {DailyRewardPopup, {}, {"Claim"}},
        {ClaimAfkPopup, {"UseTicket", "WatchAd"}, {"Claim"}},
        {RankUpPopup, {"UseTicket", "WatchAd"}, {"Claim"}},
        {PkWinLosePopup, {"ClaimDouble"}, {"Claim"}},
        {ClaimDonatePopup, {"UseTicket", "WatchAd"}, {"ClaimFree", "Claim"}},
        {GiftPopup, {"UseTicket", "WatchAd"}, {"Claim", "Close"}},
        {Boosterx2HeartPopup, {"UseTicket", "WatchAd"}, {"Close"}},
        {BoosterAutoClickPopup, {"UseTicket", "WatchAd"}, {"Free", "Close"}},
        {BuyNewHousePopup, {}, {"Buy", "Close"}},
        {TaskPopup, {}, {"Claim1", "Claim2", "Claim3", "Close"}},
        {HousePopup, {"UseTicket", "ButtonSkip"}, {}},
        {SkillPopup, {"UseTicket", "ButtonSkip"}, {}},
        {ClosetPopup, {"SkipTicket", "SkipAd"}, {}},
    };
    return replies;
}

bool IsShop(PopupId popup) {
    using enum PopupId;
    return popup == HousePopup || popup == SkillPopup || popup == ClosetPopup;
}

// Any shop but the rooms reads the row as a TypeSkill, so the closet must not come here; BuyButton
// turns it aside first.
std::string RowName(Shop shop, int row) {
    return shop == Shop::Room ? EnumName(static_cast<TypeItemRoom>(row))
                              : EnumName(static_cast<TypeSkill>(row));
}

std::string BuyButton(Shop shop, int row) {
    return shop == Shop::Closet ? "ClosetPopup/Upgrade" : RowName(shop, row) + "/Buy";
}

template <class Row>
std::vector<int> ListedRows() {
    std::vector<int> rows;
    for (const Row* row : Scenes::FindAll<Row>()) {
        // A row that is found but not live would skew the counts in ScrollTowards. The rows come
        // in no promised order, and counting needs none.
        if (row->IsLive()) {
            rows.push_back(static_cast<int>(row->Type()));
        }
    }
    return rows;
}

} // namespace

bool Bot::IsPopupUp() {
    return std::ranges::any_of(Replies(), UIManager::IsPopupShowing, &Reply::popup);
}

bool Bot::FollowHint() {
    if (!UIManager::IsPopupShowing(PopupId::TutorialPopup)) {
        return false;
    }
    // A tutorial that points at nothing gives false as well, so the caller can tell that no tap
    // was made.
    const std::optional<Vec2> target = FindPointedButton();
    if (target) {
        Tap(*target, HintSeconds);
    }
    return target.has_value();
}

bool Bot::AnswerPopup() {
    // Forgetting the choices of closed popups makes the next showing draw again. It comes before
    // the early return, so it also happens when nothing is up.
    std::erase_if(_offerChoices,
                  [](const auto& choice) { return !UIManager::IsPopupShowing(choice.first); });
    const auto first = std::ranges::find_if(Replies(), UIManager::IsPopupShowing, &Reply::popup);
    if (first == Replies().end()) {
        return false;
    }
    // A duel's result comes up over whatever is open, so each popup gets its try.
    for (const Reply& reply : Replies()) {
        const auto press = [&](std::string_view button) {
            return Press(fmt::format("{}/{}", EnumName(reply.popup), button));
        };
        // A shop's skip comes up where the Buy was, and answers only a press after a pause.
        const auto take = [&](std::string_view button) {
            const std::string name = fmt::format("{}/{}", EnumName(reply.popup), button);
            // The wait is spent only when the button is there, so a shop without a skip costs no
            // time.
            if (IsShop(reply.popup) && FindButton(name)) {
                _player.Wait(kit::DeliberatePress::PauseSeconds);
            }
            return Press(name);
        };
        // Offers go before plain buttons, and any_of stops at the first press that succeeds, so a
        // call presses one button at most. WillTakeOffer is asked before the offers are looked
        // for: in a shop the choice is made before a skip appears, and it then holds for the
        // visit.
        if (HasPopupFinishedShowing(reply.popup) &&
            ((WillTakeOffer(reply.popup) && std::ranges::any_of(reply.offers, take)) ||
             std::ranges::any_of(reply.buttons, press))) {
            return true;
        }
    }
    // Nothing could be pressed. A front popup that is still opening only gets a step; the result
    // is true either way, because a popup is up and has had its turn.
    if (HasPopupFinishedShowing(first->popup)) {
        Answer(first->popup);
    } else {
        _player.Step();
    }
    return true;
}

bool Bot::WillTakeOffer(PopupId popup) {
    switch (_temperament) {
    case Temperament::Eager:
        return true;
    case Temperament::Frugal:
        return false;
    case Temperament::Person:
    case Temperament::Light:
        // try_emplace keeps the first draw, so repeated looks at an open popup agree: a draw of
        // 0.3 takes the offer until it closes, 0.7 declines it. Random::Value is an argument, so
        // it runs on each call, even when its result is dropped.
        return _offerChoices.try_emplace(popup, Random::Value() < PersonOfferChance).first->second;
    }
    return false;
}

// For a popup that takes more than finding a button.
void Bot::Answer(PopupId popup) {
    switch (popup) {
    case PopupId::StoryLitePopup:
        return ReadStory();
    case PopupId::HousePopup:
        return Browse(popup, Shop::Room);
    case PopupId::SkillPopup:
        return Browse(popup, Shop::Skills);
    case PopupId::ClosetPopup:
        return Browse(popup, Shop::Closet);
    case PopupId::TaskPopup:
        // Its introduction waits for a tap anywhere.
        return Tap(PointAtFraction(AboveTheDialogue), HintSeconds);
    default:
        return _player.Step();
    }
}

void Bot::ReadStory() {
    _player.Wait(ReadingSeconds);
    // Choices are named from 1, so a draw of 0 looks for Choice1. Only one is tried; when it
    // cannot be pressed, the tap moves the story on instead.
    if (!Press(fmt::format("Choice{}", Random::Range(0, StoryLitePopup::ChoiceCount) + 1))) {
        _player.Tap(PointAtFraction(AboveTheDialogue));
    }
}

void Bot::Browse(PopupId popup, Shop shop) {
    if (IsPerson()) {
        return BuyInSight(popup, shop);
    }
    // Planned anew on each call, with the coins held now, so a purchase changes what the next call
    // looks for.
    const std::vector<int> rows = RowsWorthBuying(shop);
    if (std::ranges::any_of(rows, [&](int row) { return Press(BuyButton(shop, row)); })) {
        return;
    }
    // A hint locks the list.
    const bool canScroll =
        shop != Shop::Closet && !UIManager::IsPopupShowing(PopupId::TutorialPopup);
    // With rows planned but none pressable, the first of them is somewhere out of view. An empty
    // plan, the closet or a locked list leads to Close instead, and to a plain step if that cannot
    // be pressed.
    if (canScroll && !rows.empty()) {
        ScrollTowards(shop, rows.front());
    } else if (!Press(EnumName(popup) + "/Close")) {
        _player.Step();
    }
}

// A person does not scroll, and the list opens on the first row that can be bought. A row's button
// can be pressed only while it is in view and its price is covered.
void Bot::BuyInSight(PopupId popup, Shop shop) {
    std::vector<int> rows;
    if (shop == Shop::Room) {
        std::ranges::transform(DataManager::GetAllCurrentRoomData(), std::back_inserter(rows),
                               &RoomItemData::Index);
    } else if (shop == Shop::Skills) {
        std::ranges::transform(DataManager::GetAllSkillData(), std::back_inserter(rows),
                               &SkillItemData::Index);
    } else {
        // BuyButton ignores the row for the closet; the single entry just makes one try.
        rows.push_back(0);
    }
    if (std::ranges::any_of(rows, [&](int row) { return Press(BuyButton(shop, row)); })) {
        return;
    }
    if (!Press(EnumName(popup) + "/Close")) {
        _player.Step();
    }
}

void Bot::ScrollTowards(Shop shop, int row) {
    // The list's rows are used again, so only those in or near view exist.
    int rowsAbove = 0;
    int rowsBelow = 0;
    for (const int listed :
         shop == Shop::Room ? ListedRows<ItemHouse>() : ListedRows<ItemSkill>()) {
        // With rows 4 to 9 listed, a wish for row 2 counts 0 above and 6 below and turns the wheel
        // by +2; row 12 counts 6 above and turns it by -2. A tie turns it by +2. One call is one
        // turn, and Browse tries the button again next time.
        rowsAbove += listed < row ? 1 : 0;
        rowsBelow += listed > row ? 1 : 0;
    }
    Input::FeedMouseMove(PointAtFraction(OverTheList));
    Input::FeedWheel({0.0f, rowsAbove > rowsBelow ? -ScrollNotches : ScrollNotches});
    _player.Step();
    _player.Wait(ScrollSeconds);
}

} // namespace playtest
