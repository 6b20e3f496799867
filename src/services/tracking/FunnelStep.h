#pragma once

// A point that a player passes in the start-up, the story or a tutorial. The value is the step's
// row in the funnel table.
enum class FunnelStep {
    // Reported every time.
    Splash,
    Loading,
    StoryStart,
    StoryEnd,

    // Reported once per install.
    GameplayStart,
    GameplayHandTap,
    GameplayTap,
    GameplayHypeMeter,
    GameplayTapToContinue,
    GameplayHandClaimDonate,
    GameplayTapClaimDonate,
    UpgradeHandPopup,
    UpgradeTapPopup,
    UpgradeHandBuySofa,
    UpgradeTapBuySofa,
    UpgradeHandUpgradeSofa,
    UpgradeTapUpgradeSofa,
    AutoclickHand,
    AutoclickTap,
    AutoclickShowPopup,
    AutoclickHandClaim,
    AutoclickTapClaim,
    OutfitHandButton,
    OutfitTapButton,
    OutfitShowPopup,
    OutfitHandPreview,
    OutfitTapPreview,
    OutfitHandBuy,
    OutfitTapBuy,
    OutfitHidePopup,
    SkillHandButton,
    SkillTapButton,
    SkillShowPopup,
    SkillHandBuy,
    SkillTapBuy,
    SkillHidePopup,
};
