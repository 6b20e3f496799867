/*
 * Clamps a content pack's progress to between 0 and 1 and adds it to the localised loading text as
 * a percentage. The cast cuts the fraction off, so 0.999 shows as 99%; without a content manager
 * the figure is 0%.
 */
#include "ui/screens/DownloadProgress.h"

#include "data/content/ContentDeliveryManager.h"
#include "engine/text/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"

#include <algorithm>

void ShowDownloadProgress(engine::Ref<engine::Text> text, std::string_view contentKey) {
    const ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    const float progress = content ? content->GetProgress(contentKey) : 0.0f;
    const auto percent = static_cast<int>(100.0f * std::clamp(progress, 0.0f, 1.0f));
    GameLocalization::SetText(text, LocalizationKeys::Gameplay::LoadingStatus,
                              " " + std::to_string(percent) + "%");
}
