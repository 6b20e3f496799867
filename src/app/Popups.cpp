#include "app/Popups.h"

#include "foundation/ui/BasePopupSO.h"
#include "story/scheduler/StoryLayouts.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/network/NoInernetPopup.h"

void RegisterPopups() {
    using namespace Quillon::UI;
    ZORTool::UI::BasePopupSO::SetResourceDataList({
        // The main screen and its offers.
        {PopupId::GamePlayUI, BuildGamePlayUI},

        // Shops and side screens.
        {PopupId::NoInternetPopup, BuildNoInternetPopup},

        // Stories, quests and the tutorial.
        {PopupId::StoryLitePopup, BuildStoryLitePopup},
        {PopupId::StoryPopup, BuildStoryPopup},

        // Ads and prompts.
    });
}
