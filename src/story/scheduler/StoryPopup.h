#pragma once

#include "foundation/ui/BasePopup.h"

#include <memory>

class ItemMessage;
struct StoryChapterRuntime;
struct StoryLineRuntime;

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Quillon::UI {

// A plainer presenter than StoryLitePopup, with the same payload: a background, portraits and
// speech bubbles, to be leafed through in both directions. It offers no choices, so it never
// completes a sub-story.
class StoryPopup final : public BasePopup {
public:
    // For a speaker on the left or a narrator, and for a speaker on the right.
    engine::Ref<ItemMessage> message_1;
    engine::Ref<ItemMessage> message_2;
    engine::Ref<engine::Button> buttonBack;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Text> nextButtonText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> leftPortrait;
    engine::Ref<engine::Image> rightPortrait;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;
    void HideWithoutMarkingSeen(bool isDoAnimation = true, float delay = 0.0f);

    void _OnButtonBack();
    void _OnButtonNext();

private:
    int LineCount() const;
    void RefreshView();
    void ShowLine(const StoryLineRuntime& line);
    void NotifyClosed(bool markSeen);

    std::shared_ptr<const StoryChapterRuntime> _chapter;
    int _lineIndex = 0;
    bool _closedNotified = false;
};

} // namespace Quillon::UI

using Quillon::UI::StoryPopup;
