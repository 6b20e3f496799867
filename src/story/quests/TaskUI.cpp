/*
 * Fills a row with a quest's text, reward and progress and switches its object on, or empties the
 * row and switches it off.
 */
#include "story/quests/TaskUI.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/tools/NumberShortFormatter.h"

void TaskUI::Init(const engine::Sprite& sprite, const std::string& content,
                  engine::Decimal coinReward, float progress, bool showTicketReward) {
    Owner().SetActive(true);
    _coinRewardIcon->SetActive(!showTicketReward);
    _ticketRewardIcon->SetActive(showTicketReward);
    if (sprite) {
        _taskIcon->SetSprite(sprite);
    }
    _taskContent->SetText(content);
    _coinReward->SetText(NumberShortFormatter::Format(coinReward, 2));
    _progressBar->SetFillAmount(progress);
}

void TaskUI::Clear() {
    // Marks the row as empty; Init leaves the id alone, so its caller sets it.
    TaskIndex = 0;
    Owner().SetActive(false);
}
