/*
 * Offers one place for the strings that screens have in common, in two forms. Constants hold what
 * does not depend on the language: keys, a scene name, bare number patterns and the notification
 * texts. Functions return what does, and are evaluated anew at each call. The gift functions with
 * a fixed name all lead to the two that take a type, and the notification constants are reached by
 * id through a table in the source file.
 */
#pragma once

#include "foundation/content/GiftType.h"

#include <string>
#include <string_view>

namespace ZORTool {

// The texts that many screens share: preference keys, short formats, common labels, the gifts'
// texts and the come-back notifications.
class StringsSafeAccess final {
public:
    // Entries are found by this exact spelling, so changing the value would leave whatever was
    // saved under the old one unread.
    static constexpr char PREF_USER_DATA[] = "PREF_USER_DATA";
    // The three tutorial keys are distinct, so finishing one step can be recorded without touching
    // the others.
    static constexpr char PREF_GAMEPLAY_TUT_FIRST_TAP_COMPLETE[] =
        "PREF_GAMEPLAY_TUT_FIRST_TAP_COMPLETE";
    static constexpr char PREF_GAMEPLAY_TUT_HYPE_COMPLETE[] = "PREF_GAMEPLAY_TUT_HYPE_COMPLETE";
    static constexpr char PREF_GAMEPLAY_TUT_CLAIM_COMPLETE[] = "PREF_GAMEPLAY_TUT_CLAIM_COMPLETE";
    // Has to match the name of the scene itself; renaming one without the other breaks the lookup.
    static constexpr char SCENE_UI[] = "UIScene";

    // Filled with 3 and 10 it reads "3/10".
    static constexpr char FORMAT_TEXT_FOLLOWER_PROFILE[] = "{0}/{1}";
    static constexpr char FORMAT_TEXT_RANK[] = "{0}";
    // The space at the end separates the name from the message that follows it.
    static constexpr char FORMAT_TEXT_NAME_CHAT[] = "{0}: ";
    // Equal to the follower pattern today, but kept apart so that one can change without the
    // other.
    static constexpr char FORMAT_TEXT_GIFT_PROGRESS[] = "{0}/{1}";

    // In the language of the moment.
    static std::string FORMAT_TEXT_ITEM_LEVEL();
    // These are functions and not constants because the language is known only at run time. A
    // screen that keeps the result has to ask again after the language changes.
    static std::string FORMAT_TEXT_CLOSET_TOTAL_INCOME();
    static std::string FORMAT_TEXT_ITEM_CLICK_INCOME();
    static std::string FORMAT_TEXT_ITEM_PASSIVE_INCOME();
    static std::string FORMAT_TEXT_DONATE();
    static std::string FORMAT_TEXT_GOLD_PER_SECOND();
    static std::string TEXT_BUY();
    static std::string TEXT_UPGRADE();
    static std::string TEXT_EQUIP();
    static std::string TEXT_EQUIPED();
    static std::string TEXT_NOT_OWN();
    static std::string TEXT_PREVIEW();
    static std::string TEXT_LEVEL_MAXED();
    static std::string TEXT_GIFT_BUTTON_CLAIM();
    static std::string TEXT_GIFT_BUTTON_X2();

    // Title and description are looked up separately from the same type, so a caller showing both
    // should pass the same one twice.
    static std::string GetGiftTitle(GiftType type);
    static std::string GetGiftDescription(GiftType type);
    // From here on, pairs of functions fix the type: the one with TITLE in its name gives the
    // title, the other gives the description.
    static std::string TEXT_GIFT_TITLE_NO_ADS() { return GetGiftTitle(GiftType::NoAds); }
    static std::string TEXT_GIFT_NO_ADS() { return GetGiftDescription(GiftType::NoAds); }
    static std::string TEXT_GIFT_TITLE_SMALL_MONEY_PACK() {
        return GetGiftTitle(GiftType::SmallMoneyPack);
    }
    static std::string TEXT_GIFT_SMALL_MONEY_PACK() {
        return GetGiftDescription(GiftType::SmallMoneyPack);
    }
    static std::string TEXT_GIFT_TITLE_BIG_MONEY_PACK() {
        return GetGiftTitle(GiftType::BigMoneyPack);
    }
    static std::string TEXT_GIFT_BIG_MONEY_PACK() {
        return GetGiftDescription(GiftType::BigMoneyPack);
    }
    static std::string TEXT_GIFT_TITLE_REDUCE_PRICE() {
        return GetGiftTitle(GiftType::ReducePrice);
    }
    static std::string TEXT_GIFT_REDUCE_PRICE() {
        return GetGiftDescription(GiftType::ReducePrice);
    }
    // The name says tap, and the type behind it is X4TapIncome; the passive pair below uses a type
    // of its own.
    static std::string TEXT_GIFT_TITLE_X4_TAP() { return GetGiftTitle(GiftType::X4TapIncome); }
    static std::string TEXT_GIFT_X4_TAP() { return GetGiftDescription(GiftType::X4TapIncome); }
    static std::string TEXT_GIFT_TITLE_X4_PASSIVE() {
        return GetGiftTitle(GiftType::X4PassiveIncome);
    }
    static std::string TEXT_GIFT_X4_PASSIVE() {
        return GetGiftDescription(GiftType::X4PassiveIncome);
    }
    // Unlike the X4 gifts, which are split into tap and passive, there is a single X10 type here.
    static std::string TEXT_GIFT_TITLE_X10() { return GetGiftTitle(GiftType::X10Income); }
    static std::string TEXT_GIFT_X10() { return GetGiftDescription(GiftType::X10Income); }

    // Notifications are in English only. An unknown id is returned as it is.
    static std::string GetNotificationTitle(std::string_view id);
    // Uses the same table as the title, so an id known to one is known to the other.
    static std::string GetNotificationBody(std::string_view id);

    // The texts must stay constexpr, because the table in the source file is itself constexpr and
    // is built from them. As static constexpr members they exist once in the program, however many
    // files include this header.
    static constexpr char TEXT_NOTI_ALLUSER_DAY1_TITLE[] = "Let's go live!!!";
    static constexpr char TEXT_NOTI_ALLUSER_DAY1_BODY[] =
        "Go live and claim your donation from your royal fan!!";
    // The emoji takes several bytes in UTF-8, so the length in bytes is greater than the number of
    // characters shown. Cutting such a text at a byte count could split it.
    static constexpr char TEXT_NOTI_ACTIVE_DAY2_TITLE[] = "You're trending right now! 🚀";
    static constexpr char TEXT_NOTI_ACTIVE_DAY2_BODY[] =
        "Don't leave your fans waiting! Go live now to catch the hype train";
    static constexpr char TEXT_NOTI_ACTIVE_DAY3_5_TITLE[] = "🚨 New sponsor deal secured!";
    static constexpr char TEXT_NOTI_ACTIVE_DAY3_5_BODY[] =
        "Your daily streaming gear is ready to be unboxed. Jump back in\t";
    static constexpr char TEXT_NOTI_ACTIVE_DAY7_14_TITLE[] = "Time for a setup upgrade? 🖥️✨";
    static constexpr char TEXT_NOTI_ACTIVE_DAY7_14_BODY[] =
        "Your offline views are piling up! Cash them in right now";
    // The numbers in the name repeat the id "Active_Day15_25". Nothing here computes days; whoever
    // picks the id decides when the text is used.
    static constexpr char TEXT_NOTI_ACTIVE_DAY15_25_TITLE[] =
        "You're so close to the next milestone! 📈";
    // Neighbouring literals are joined without anything between them, so the space after
    // "momentum" is needed to keep the two words apart.
    static constexpr char TEXT_NOTI_ACTIVE_DAY15_25_BODY[] =
        "Just a few more taps until you unlock the next tier of subscribers. Keep the momentum "
        "going";
    static constexpr char TEXT_NOTI_ACTIVE_DAY30_TITLE[] = "🚂 A Hype Train just started!";
    static constexpr char TEXT_NOTI_ACTIVE_DAY30_BODY[] =
        "Your chat is dropping massive donations and gifts right now. Tap in quickly to keep the "
        "momentum going";
    // This group belongs to the ids that start with "Inactive_", from 2d to 14d. Days between the
    // listed ones have no text, so an id such as "Inactive_5d" would come back unchanged.
    static constexpr char TEXT_NOTI_INACTIVE_2D_TITLE[] = "Where are you? :'(";
    static constexpr char TEXT_NOTI_INACTIVE_2D_BODY[] =
        "Your audiences is missing you.  Go live now to give them a warm hug";
    static constexpr char TEXT_NOTI_INACTIVE_3D_TITLE[] = "Ready for a comeback stream? 🎙️";
    // The promised bonus is wording alone; nothing in this class grants it.
    static constexpr char TEXT_NOTI_INACTIVE_3D_BODY[] =
        "It's been a while, but legends never truly retire. Log in now to claim a HUGE "
        "welcome-back bonus and go viral again!";
    static constexpr char TEXT_NOTI_INACTIVE_7D_TITLE[] = "We saved your donations! 💰💔";
    static constexpr char TEXT_NOTI_INACTIVE_7D_BODY[] =
        "Our channel is losing momentum, but we kept your offline views safe. Tap to claim your "
        "stash";
    static constexpr char TEXT_NOTI_INACTIVE_10D_TITLE[] = "Your mods are panicking! 😰";
    static constexpr char TEXT_NOTI_INACTIVE_10D_BODY[] =
        "The offline chat is a mess without you, and your mods need their boss back.";
    static constexpr char TEXT_NOTI_INACTIVE_14D_TITLE[] = "When is the next stream? 💌";
    static constexpr char TEXT_NOTI_INACTIVE_14D_BODY[] =
        "Your VIP subs are filling the offline chat begging for your return. Come back today and "
        "give the fans what they want\t";
    // Belongs to the id "Afk_Max", the one row whose name carries no day.
    static constexpr char TEXT_NOTI_AFK_MAX_TITLE[] = "Donation Full!!!";
    // The 6 hours are plain text and are not taken from any setting, so a change to that limit has
    // to be repeated here by hand.
    static constexpr char TEXT_NOTI_AFK_MAX_BODY[] =
        "6 hours of donation is ready. Go and claim your reward";
};

} // namespace ZORTool

using ZORTool::StringsSafeAccess;
