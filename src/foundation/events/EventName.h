#pragma once

#include "engine/values/EnumNames.h"

// What can be announced on the event bus, each with its payload where it has one.
// clang-format off
ENGINE_ENUM(EventName,
    NONE,
    OnChangeCoin,      // BigInteger: the balance before the change; as a refresh, the current one.
    OnChangeTicket,    // int: the new count.
    OnChangeCloset,    // TypeCloset: the outfit now worn.
    OnUpdateItemRoom,  // TypeItemRoom
    OnUpdateItemSkill, // TypeSkill
    OnRoomIconDataReady, // HouseType
    OnAddFollower,       // BigInteger: the count before the change. Nothing after a rank-up.
    OnChangeView,
    OnChangeCoinDonate,   // Decimal: the pending donation coins.
    OnChangeRankFollower, // int: the new rank index.
    OnTapEarnView,        // Decimal: what one tap added.
    OnShowUpgradePopup,   // bool: true as a shop starts showing, false once it is hidden.
    OnChangeNameIdol,     // std::string
    OnMaxUpgrade,         // bool
    OnRemoveAds,          // bool
    OnGiftSlotsChanged,
    OnGiftEffectChanged,
    OnGiftClaimed, // GiftType
    OnQuestSlotsChanged,
    OnAdsBoostActivated,
    OnAutoClickActivated,
    OnChangePkTicket, // int: the new count.
    OnCompleteStepTutorial,
    OnBuyItemTutorialCompleted,
    OnUpgradeTutorial2Completed,
    OnGameplayClaimTutorialCompleted,
    OnStoryLiteLineEvent,      // StoryLineEvent
    OnContentPackStateChanged, // std::string: the pack. Nothing when any pack may be concerned.
    OnContentPackProgress,     // std::string: the pack.
    OnClosetLevelChanged,      // int: the new level.
    OnClosetUnlockChanged,     // TypeCloset, or nothing when it is not about one outfit.
    OnClosetUpgradeCompleted   // int: the level reached.
);
// clang-format on
