/*
 * Turns the shared text names into actual strings from two sources. Labels, formats and gift texts
 * are looked up by key in the localization at the moment of the call, while notification texts
 * come from a fixed table that maps an id to the constants of the header. Nothing is cached here,
 * so a later call can give a different text once the language has changed.
 */
#include "foundation/tools/StringsSafeAccess.h"

#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"

#include <algorithm>

namespace ZORTool {

namespace {

using Strings = StringsSafeAccess;

// Holds views, not copies. They stay valid because the constants they point to live as long as the
// program.
struct NotificationText {
    std::string_view id;
    std::string_view title;
    std::string_view body;
};

// The ids are matched exactly, including case, so a sender has to use these spellings. A new
// notification needs its two constants in the header and a row here; without the row its id is
// shown in place of both texts.
constexpr NotificationText NotificationTexts[] = {
    {"AllUser_Day1", Strings::TEXT_NOTI_ALLUSER_DAY1_TITLE, Strings::TEXT_NOTI_ALLUSER_DAY1_BODY},
    {"Active_Day2", Strings::TEXT_NOTI_ACTIVE_DAY2_TITLE, Strings::TEXT_NOTI_ACTIVE_DAY2_BODY},
    {"Active_Day3_5", Strings::TEXT_NOTI_ACTIVE_DAY3_5_TITLE,
     Strings::TEXT_NOTI_ACTIVE_DAY3_5_BODY},
    {"Active_Day7_14", Strings::TEXT_NOTI_ACTIVE_DAY7_14_TITLE,
     Strings::TEXT_NOTI_ACTIVE_DAY7_14_BODY},
    {"Active_Day15_25", Strings::TEXT_NOTI_ACTIVE_DAY15_25_TITLE,
     Strings::TEXT_NOTI_ACTIVE_DAY15_25_BODY},
    {"Active_Day30", Strings::TEXT_NOTI_ACTIVE_DAY30_TITLE, Strings::TEXT_NOTI_ACTIVE_DAY30_BODY},
    {"Inactive_2d", Strings::TEXT_NOTI_INACTIVE_2D_TITLE, Strings::TEXT_NOTI_INACTIVE_2D_BODY},
    {"Inactive_3d", Strings::TEXT_NOTI_INACTIVE_3D_TITLE, Strings::TEXT_NOTI_INACTIVE_3D_BODY},
    {"Inactive_7d", Strings::TEXT_NOTI_INACTIVE_7D_TITLE, Strings::TEXT_NOTI_INACTIVE_7D_BODY},
    {"Inactive_10d", Strings::TEXT_NOTI_INACTIVE_10D_TITLE, Strings::TEXT_NOTI_INACTIVE_10D_BODY},
    {"Inactive_14d", Strings::TEXT_NOTI_INACTIVE_14D_TITLE, Strings::TEXT_NOTI_INACTIVE_14D_BODY},
    {"Afk_Max", Strings::TEXT_NOTI_AFK_MAX_TITLE, Strings::TEXT_NOTI_AFK_MAX_BODY},
};

// The member pointer chooses the title or the body, so that both share one search and one
// fallback. "Inactive_2d" with the title gives "Where are you? :'(", while "Inactive_4d" is not in
// the table and gives "Inactive_4d" for either part.
std::string NotificationPart(std::string_view id, std::string_view NotificationText::*part) {
    const auto* text = std::ranges::find(NotificationTexts, id, &NotificationText::id);
    // The end is tested before the row is read, since there is no row behind it. The result is a
    // string of its own, so it does not depend on how long the caller keeps the id.
    return std::string(text == std::end(NotificationTexts) ? id : text->*part);
}

} // namespace

// The lookup gets no arguments here, unlike the minute texts of Helpers::FormatTimeString, which
// pass their numbers along.
std::string StringsSafeAccess::FORMAT_TEXT_ITEM_LEVEL() {
    return GameLocalization::Get(LocalizationKeys::Common::FormatLevel);
}

std::string StringsSafeAccess::FORMAT_TEXT_CLOSET_TOTAL_INCOME() {
    return GameLocalization::Get(LocalizationKeys::Common::FormatTotalIncome);
}

std::string StringsSafeAccess::FORMAT_TEXT_ITEM_CLICK_INCOME() {
    return GameLocalization::Get(LocalizationKeys::Common::FormatClickIncome);
}

std::string StringsSafeAccess::FORMAT_TEXT_ITEM_PASSIVE_INCOME() {
    return GameLocalization::Get(LocalizationKeys::Common::FormatPassiveIncome);
}

std::string StringsSafeAccess::FORMAT_TEXT_DONATE() {
    return GameLocalization::Get(LocalizationKeys::Common::FormatDonate);
}

std::string StringsSafeAccess::FORMAT_TEXT_GOLD_PER_SECOND() {
    return GameLocalization::Get(LocalizationKeys::Common::FormatPerSecond);
}

std::string StringsSafeAccess::TEXT_BUY() {
    return GameLocalization::Get(LocalizationKeys::Common::ActionBuy);
}

std::string StringsSafeAccess::TEXT_UPGRADE() {
    return GameLocalization::Get(LocalizationKeys::Common::ActionUpgrade);
}

std::string StringsSafeAccess::TEXT_EQUIP() {
    return GameLocalization::Get(LocalizationKeys::Common::ActionEquip);
}

std::string StringsSafeAccess::TEXT_EQUIPED() {
    return GameLocalization::Get(LocalizationKeys::Common::ActionEquipped);
}

std::string StringsSafeAccess::TEXT_NOT_OWN() {
    return GameLocalization::Get(LocalizationKeys::Common::StateNotOwned);
}

std::string StringsSafeAccess::TEXT_PREVIEW() {
    return GameLocalization::Get(LocalizationKeys::Common::ActionPreview);
}

std::string StringsSafeAccess::TEXT_LEVEL_MAXED() {
    return GameLocalization::Get(LocalizationKeys::Common::StateLevelMaxed);
}

std::string StringsSafeAccess::TEXT_GIFT_BUTTON_CLAIM() {
    return GameLocalization::Get(LocalizationKeys::Common::ActionClaim);
}

std::string StringsSafeAccess::TEXT_GIFT_BUTTON_X2() {
    return GameLocalization::Get(LocalizationKeys::Common::ActionClaimX2);
}

// The key is derived from the type, so the named gift texts in the header need no keys of their
// own.
std::string StringsSafeAccess::GetGiftTitle(GiftType type) {
    return GameLocalization::Get(LocalizationKeys::Content::GiftTitle(type));
}

std::string StringsSafeAccess::GetGiftDescription(GiftType type) {
    return GameLocalization::Get(LocalizationKeys::Content::GiftDescription(type));
}

// Does not go through the localization, so the current language has no effect on it.
std::string StringsSafeAccess::GetNotificationTitle(std::string_view id) {
    return NotificationPart(id, &NotificationText::title);
}

std::string StringsSafeAccess::GetNotificationBody(std::string_view id) {
    return NotificationPart(id, &NotificationText::body);
}

} // namespace ZORTool
