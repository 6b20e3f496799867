/*
 * Shows a chapter line by line, with buttons to go back and forth. Show takes the chapter from the
 * payload and starts at the first line; the buttons then move `_lineIndex`, and RefreshView draws
 * the view anew from it. Both ways of hiding report to StoryManager before the popup goes, and
 * differ only in whether the chapter may be marked as seen.
 */
#include "story/scheduler/StoryPopup.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "story/data/StoryChapterBuilder.h"
#include "story/scheduler/ItemMessage.h"
#include "story/scheduler/StoryManager.h"

namespace {

// Lies outside the range that FinishChapter accepts for a sub-story.
constexpr int NoChoice = -1;

void ShowSprite(engine::Image& image, const engine::Sprite& sprite) {
    image.SetSprite(sprite);
    // Without a sprite the image is switched off, so no empty frame is drawn.
    image.SetEnabled(static_cast<bool>(sprite));
}

std::string FormatLine(const StoryLineRuntime& line) {
    return line.Speaker.empty() ? line.Text : line.Speaker + ": " + line.Text;
}

void SetMessage(ItemMessage& bubble, std::string_view text) {
    bubble.Owner().SetActive(true);
    bubble.Init(text);
}

} // namespace

void StoryPopup::Show(bool isDoAnimation, float delay) {
    _chapter = StoryChapterBuilder::FromPayload(data);
    // The layout does not set this, so it is looked up on the first showing. Inactive objects are
    // included, as RefreshView may have switched the button off.
    if (!nextButtonText) {
        nextButtonText =
            buttonNext->Owner().GetInChildren<engine::Text>(engine::Search::IncludeInactive);
    }
    GameLocalization::SetTextWithFallback(nextButtonText, LocalizationKeys::Common::ActionNext,
                                          "Next");
    _lineIndex = 0;
    // Without this reset, a second showing would close without telling StoryManager.
    _closedNotified = false;
    RefreshView();
    BasePopup::Show(isDoAnimation, delay);
}

void StoryPopup::Hide(bool isDoAnimation, float delay) {
    NotifyClosed(true);
    BasePopup::Hide(isDoAnimation, delay);
}

void StoryPopup::HideWithoutMarkingSeen(bool isDoAnimation, float delay) {
    NotifyClosed(false);
    BasePopup::Hide(isDoAnimation, delay);
}

void StoryPopup::_OnButtonBack() {
    if (_lineIndex > 0) {
        --_lineIndex;
        RefreshView();
    }
}

void StoryPopup::_OnButtonNext() {
    // With three lines, a press at index 1 moves to 2 and the next press closes the popup. Without
    // a chapter the count is 0, and the first press closes it.
    if (_lineIndex + 1 < LineCount()) {
        ++_lineIndex;
        RefreshView();
    } else {
        Hide();
    }
}

int StoryPopup::LineCount() const {
    return _chapter ? static_cast<int>(_chapter->Lines.size()) : 0;
}

void StoryPopup::RefreshView() {
    const bool hasLines = LineCount() > 0;
    // Both bubbles go off first, and ShowLine switches on the one for the side that speaks.
    message_1->Owner().SetActive(false);
    message_2->Owner().SetActive(false);
    buttonBack->Owner().SetActive(_lineIndex > 0);
    buttonNext->Owner().SetActive(hasLines);
    if (hasLines) {
        ShowLine(_chapter->Lines[_lineIndex]);
    }
}

void StoryPopup::ShowLine(const StoryLineRuntime& line) {
    ShowSprite(*backgroundImage, StoryChapterBuilder::GetChapterBackground(*_chapter));
    ShowSprite(*leftPortrait, line.LeftPortrait);
    ShowSprite(*rightPortrait, line.RightPortrait);
    SetMessage(line.SpeakerSide == StorySpeakerSide::Right ? *message_2 : *message_1,
               FormatLine(line));
}

void StoryPopup::NotifyClosed(bool markSeen) {
    // The first report decides: a Hide after HideWithoutMarkingSeen no longer marks the chapter.
    // The flag is up before the call, so a hide from within it is not reported again.
    if (!std::exchange(_closedNotified, true) && StoryManager::Exists()) {
        StoryManager::Instance()->OnStoryPopupClosed(_chapter ? _chapter->Id : "", markSeen,
                                                     NoChoice);
    }
}
