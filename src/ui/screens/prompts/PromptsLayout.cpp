/*
 * Builds the small prompts: rating, rating thanks, notification request, missing ad and private
 * chat. Three of them are plain notices that differ only in their data, so they go through one
 * shared helper. The rating and notification prompts are put together by hand, because their
 * buttons call methods of their own popup classes.
 */
#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/OfferLayout.h"
#include "ui/screens/prompts/NoAdsPopup.h"
#include "ui/screens/prompts/PrivateChatPopup.h"
#include "ui/screens/prompts/RatePopup.h"
#include "ui/screens/prompts/RateThanksPopup.h"
#include "ui/screens/prompts/RequestNotificationPopup.h"

#include <fmt/format.h>

namespace {

using namespace kit;
namespace keys = LocalizationKeys::UI;
namespace common = LocalizationKeys::Common;

// What one notice differs in. The pointers own nothing, so the texts must live until BuildNotice
// returns; the callers pass literals and constants.
struct Notice {
    const char* title;
    const char* picture;
    const char* message;
    Tone tone;
    engine::Color rays;
};

// A picture, a sentence and an OK button that closes the popup.
void BuildNotice(BasePopup& popup, const Notice& notice) {
    const auto card =
        Dialog(popup, {.title = notice.title, .tone = notice.tone, .hasClose = false});
    Showpiece(card, notice.picture, 240, notice.rays);
    Label(card, "Message", notice.message);
    // The dialog is built without a close button of its own, so OK fills that role in the base
    // class and needs no handler here.
    popup.closeButton = Button(card, "Ok", common::ActionOk, Tone::Buy);
}

// Stars are built from 1 to MaxStars and stored in that order, so star 1 is at index 0.
// RatePopup::SetRateStar relies on this when it lights the indices below the chosen count.
void AddStars(Parent card, RatePopup& popup) {
    popup.starOn = engine::Sprite::Load("ui/star");
    popup.starOff = engine::Sprite::Load("ui/star_empty");
    auto& row = Row(card, "Stars", {.gap = 12});
    for (int count = 1; count <= RatePopup::MaxStars; ++count) {
        auto& slot = Box(row, "Slot", Size(140));
        PopsIn(slot, 0.05f * static_cast<float>(count));
        // Each star starts with the lit picture; Show repaints the row through SetRateStar, which
        // needs the two sprites loaded above.
        auto& star = Picture(slot, fmt::format("Star{}", count), "ui/star", Fill());
        // The count is captured by value, so each star keeps its own number after the loop has
        // moved on.
        MakeButton(star).onClick.Add({&popup, [&popup, count] { popup.SetRateStar(count); }});
        popup.imageStars.emplace_back(star);
    }
}

} // namespace

void BuildRatePopup(engine::Object& root) {
    auto& popup = root.Add<RatePopup>();
    kit::GuardArrival(popup);
    const auto card = Dialog(popup, {.title = keys::RateTitle, .tone = Tone::Coin});
    Showpiece(card, "outfits/icon_08", 320);
    Label(card, "Prompt", keys::RatePrompt);
    AddStars(card, popup);
    Button(card, "Rate", keys::RateRateButton, Tone::Buy)
        .button.onClick.Add({&popup, &RatePopup::OnButtonRate});
    // Later ends without setting the rated flag, so the hide that follows is logged as a close and
    // not as a rating.
    TextButton(card, "Later", keys::RateLater)
        .button.onClick.Add({&popup, &RatePopup::OnButtonClose});
}

// The title and message are written here as literal keys, so renaming either key means changing it
// here too.
void BuildRequestNotificationPopup(engine::Object& root) {
    auto& popup = root.Add<RequestNotificationPopup>();
    kit::GuardArrival(popup);
    const auto card =
        Dialog(popup, {.title = "UI.Notifications.Title", .tone = Tone::Skill, .hasClose = false});
    Showpiece(card, "ui/bell", 240);
    Label(card, "Message", "UI.Notifications.Message");
    // OK needs its own handler because it must note the consent before the popup hides.
    Button(card, "Ok", common::ActionOk, Tone::Buy)
        .button.onClick.Add({&popup, &RequestNotificationPopup::OnButtonOk});
    // Later is the ordinary close button. The consent flag stays false, so the prompt is marked
    // finished but the system is not asked.
    popup.closeButton = TextButton(card, "Later", common::ActionLater);
}

// RatePopup::OnButtonRate opens this one once a rating has been given.
void BuildRateThanksPopup(engine::Object& root) {
    BuildNotice(root.Add<RateThanksPopup>(), {.title = keys::RateThanksTitle,
                                              .picture = "ui/heart",
                                              .message = keys::RateThanksMessage,
                                              .tone = Tone::Primary,
                                              .rays = color::Rose});
}

void BuildNoAdsPopup(engine::Object& root) {
    BuildNotice(root.Add<NoAdsPopup>(), {.title = keys::VideoUnavailableTitle,
                                         .picture = "ui/play_ad",
                                         .message = keys::VideoUnavailableMessage,
                                         .tone = Tone::Ad,
                                         .rays = color::Sky});
}

// The class adds nothing to BasePopup, so the notice's OK button is all that this popup reacts to.
void BuildPrivateChatPopup(engine::Object& root) {
    BuildNotice(root.Add<PrivateChatPopup>(), {.title = "UI.PrivateChat.Title",
                                               .picture = "ui/mail",
                                               .message = "UI.PrivateChat.Empty",
                                               .tone = Tone::Skill,
                                               .rays = color::Lavender});
}
