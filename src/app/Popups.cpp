#include "app/Popups.h"

#include "foundation/ui/BasePopupSO.h"
#include "story/scheduler/StoryLayouts.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/RankUpPopup.h"
#include "ui/main/boosters/BoostersLayout.h"
#include "ui/main/gifts/GiftPopup.h"
#include "ui/main/pk/DuelLayouts.h"
#include "ui/screens/network/NoInernetPopup.h"

void RegisterPopups() {
    using namespace Quillon::UI;
    ZORTool::UI::BasePopupSO::SetResourceDataList({
        // The main screen and its offers.
        {PopupId::GamePlayUI, BuildGamePlayUI},
        {PopupId::GiftPopup, BuildGiftPopup},
        {PopupId::Boosterx2HeartPopup, BuildDoubleCoinsPopup},
        {PopupId::BoosterAutoClickPopup, BuildAutoClickPopup},
        {PopupId::PkRequestPopup, BuildPkRequestPopup},
        {PopupId::PkPopup, BuildPkPopup},
        {PopupId::PkWinLosePopup, BuildPkWinLosePopup},
        {PopupId::RankUpPopup, BuildRankUpPopup},

        // Shops and side screens.
        {PopupId::NoInternetPopup, BuildNoInternetPopup},

        // Stories, quests and the tutorial.
        {PopupId::StoryLitePopup, BuildStoryLitePopup},
        {PopupId::StoryPopup, BuildStoryPopup},

        // Ads and prompts.
    });
}
