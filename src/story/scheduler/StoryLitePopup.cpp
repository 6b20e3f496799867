/*
 * Plays a chapter line by line: a tap either finishes the text being typed or moves on to the next
 * line, the choices, the claim button or the close. The lines come from the chapter until a choice
 * is made, and from the chosen branch after that; one line index serves both. RefreshView puts the
 * current line on stage, and the typewriter offers the claim button when it ends. Much of the code
 * runs again for the same line, for instance after a change of language, so its steps must bear
 * repeating.
 */
#include "story/scheduler/StoryLitePopup.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

using engine::Ref;

namespace {

constexpr float ListenerScale = 0.9f;
constexpr float HopHeight = 22.0f;
constexpr float HopSeconds = 0.11f;

void ShowPortrait(const Ref<engine::Image>& image, const engine::Sprite& sprite, engine::Color tint,
                  float scale) {
    if (!image) {
        return;
    }
    image->SetSprite(sprite);
    // Without a sprite the image is only disabled; its object, tint and scale stay as they were.
    image->SetEnabled(static_cast<bool>(sprite));
    if (sprite) {
        image->SetColor(tint);
        image->GetTransform().SetScale(scale);
        image->SetNativeSize();
        image->Owner().SetActive(true);
    }
}

// Shows the start of a text up to so many UTF-16 units, without cutting into anything that reads
// as one character.
void Reveal(engine::Text& text, const std::vector<std::string>& graphemes, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t bytes = 0;
    for (const std::string& grapheme : graphemes) {
        units += engine::Utf16Length(grapheme);
        // With "a" and an emoji of two units, a limit of 2 stops before the emoji: its end would
        // be at unit 3. Only the one byte of "a" counts as shown.
        if (units > maxUnits) {
            break;
        }
        bytes += grapheme.size();
    }
    const auto& characters = text.Layout().characters;
    // The text component limits laid-out characters, not bytes, so this counts the characters that
    // start before the cut. The search relies on their byte offsets being in ascending order.
    const auto firstHidden =
        std::ranges::lower_bound(characters, bytes, {}, &engine::TextLayout::Character::byteOffset);
    text.SetMaxVisibleCharacters(static_cast<int>(firstHidden - characters.begin()));
}

} // namespace

void StoryLitePopup::RefreshLocalization(std::shared_ptr<const StoryChapterRuntime> chapter) {
    if (!chapter || !_chapter || chapter->Id != _chapter->Id) {
        return;
    }
    _chapter = std::move(chapter);
    // The line index is kept and the line's event is not played a second time.
    RefreshView(false);
}

void StoryLitePopup::_OnButtonNext() {
    if (IsCurtainBusy() || _showingChoices || _closedNotified) {
        return;
    }
    const StoryLineRuntime* line = CurrentLine();
    // The order of these tests matters: the first tap on a line that is still typing only
    // completes it, and a second one moves on.
    if (_isTyping) {
        CompleteTypewriter();
    } else if (!line) {
        Hide();
    } else if (!IsOnLastLine() && line->LineEvent == StoryLineEvent::CurtainDrop) {
        // The next line has to wait until the curtain has lifted; the other lines change at once.
        AdvanceAfterCurtainLifts();
    } else if (!IsOnLastLine()) {
        ShowNextLine();
    } else if (IsBeforeChoice()) {
        ShowChoices();
    } else if (IsOnClaimLine()) {
        TryShowClaimButton();
    } else {
        // Reached on the last line when there is neither a choice nor a claim button to come. Only
        // a chosen branch counts as completed here.
        _branchCompleted = IsInBranch();
        Hide();
    }
}

// Puts the choices and the claim button back to rest, since their tweens may be stopped halfway,
// shifted or transparent.
void StoryLitePopup::OnDisabled() {
    SetActive(choiceHand, false);
    ResetChoiceIntro();
    ResetClaimButton();
}

std::span<const StoryLineRuntime> StoryLitePopup::ActiveLines() const {
    if (!_chapter) {
        return {};
    }
    return _selectedChoiceIndex == NoChoice ? _chapter->Lines
                                            : _chapter->Choices.at(_selectedChoiceIndex).Lines;
}

const StoryLineRuntime* StoryLitePopup::CurrentLine() const {
    const auto lines = ActiveLines();
    // An index past the end reads as the last line, which helps if a refreshed chapter has fewer
    // lines.
    return lines.empty() ? nullptr : &lines[std::min<std::size_t>(_lineIndex, lines.size() - 1)];
}

bool StoryLitePopup::IsBeforeChoice() const {
    return _chapter && _chapter->IsSubStory && _selectedChoiceIndex == NoChoice;
}

bool StoryLitePopup::IsInBranch() const {
    return _chapter && _chapter->IsSubStory && _selectedChoiceIndex != NoChoice;
}

void StoryLitePopup::RefreshView(bool playLineEvent) {
    const StoryLineRuntime* line = CurrentLine();
    // A sub-story without opening lines goes straight to its choices. Choices already on screen
    // are refreshed in place, without passing through SetChoiceMode(false), which would reset
    // their slide.
    if (IsBeforeChoice() && (_showingChoices || !line)) {
        ShowChoices();
        return;
    }
    if (!line) {
        ShowNothing();
        return;
    }
    SetChoiceMode(false);
    StartTypewriter(line->Text);
    ApplySpeaker(line);
    Hop(line->SpeakerSide);
    // On the claim line a button that is already shown stays, so a refresh does not fade it in
    // again.
    if (!IsOnClaimLine()) {
        ResetClaimButton();
    }
    SetActive(buttonNext, !_claimShown);
    // Empty text or a missing body starts no typewriter, so no later completion would offer the
    // claim button.
    if (!_isTyping) {
        TryShowClaimButton();
    }
    if (playLineEvent) {
        PlayLineEvent(line);
    }
}

void StoryLitePopup::ShowNothing() {
    StartTypewriter("");
    ClearPortraits();
    ApplySpeaker(nullptr);
    SetActive(buttonNext, false);
    // A branch without lines counts as being on its last line (0 >= -1), so its reward can still
    // be claimed.
    if (IsOnClaimLine()) {
        TryShowClaimButton();
    } else {
        ResetClaimButton();
    }
}

void StoryLitePopup::ShowNextLine() {
    ++_lineIndex;
    RefreshView(true);
}

void StoryLitePopup::ApplySpeaker(const StoryLineRuntime* line) {
    if (speakerText) {
        speakerText->SetText(line ? line->Speaker : "");
    }
    const bool hasTag = line && !engine::IsBlank(line->Speaker) && !line->HideCharacters;
    SetActive(nameTagRoot, hasTag);
    if (hasTag && nameTagRoot) {
        ApplyNameTagSide(line->SpeakerSide);
    }
    ApplyPortraits(line);
}

void StoryLitePopup::ApplyNameTagSide(StorySpeakerSide side) {
    const bool isRight = side == StorySpeakerSide::Right;
    // Anchor and pivot share the edge, so the offset is measured inwards from the speaker's side:
    // 48 from the left, -48 from the right by default.
    const float edge = isRight ? 1.0f : 0.0f;
    engine::Transform& tag = nameTagRoot->GetTransform();
    tag.SetAnchor({edge, 1.0f});
    tag.SetPivot({edge, 0.5f});
    tag.SetPosition(isRight ? nameTagRightOffset : nameTagLeftOffset);
    if (auto* plate = nameTagRoot->Get<engine::Image>()) {
        plate->SetSprite(isRight ? nameTagRightSprite : nameTagLeftSprite);
    }
}

void StoryLitePopup::ApplyPortraits(const StoryLineRuntime* line) {
    // Hides the objects but keeps the cached sprites, so a later line can bring the same portraits
    // back.
    if (line && line->HideCharacters) {
        SetActive(leftPortrait, false);
        SetActive(rightPortrait, false);
        return;
    }
    // A line that names no portrait keeps the last one on that side.
    if (line && line->LeftPortrait) {
        _cachedLeftPortrait = line->LeftPortrait;
    }
    if (line && line->RightPortrait) {
        _cachedRightPortrait = line->RightPortrait;
    }
    // Only the side opposite the speaker is dimmed and shrunk; with no speaking side, both stay
    // bright and at full size.
    const StorySpeakerSide speaking = line ? line->SpeakerSide : StorySpeakerSide::None;
    const auto show = [&](const Ref<engine::Image>& image, const engine::Sprite& sprite,
                          bool isListening) {
        ShowPortrait(image, sprite, isListening ? dimColor : engine::Color::White(),
                     isListening ? ListenerScale : 1.0f);
    };
    show(leftPortrait, _cachedLeftPortrait, speaking == StorySpeakerSide::Right);
    show(rightPortrait, _cachedRightPortrait, speaking == StorySpeakerSide::Left);
}

void StoryLitePopup::ClearPortraits() {
    _cachedLeftPortrait = {};
    _cachedRightPortrait = {};
    ApplyPortraits(nullptr);
}

void StoryLitePopup::Hop(StorySpeakerSide side) {
    // Settles a running hop before the height is read; otherwise the new top would be measured
    // from a portrait already in the air.
    _hop.Finish();
    const Ref<engine::Image>& portrait =
        side == StorySpeakerSide::Left ? leftPortrait : rightPortrait;
    if (side != StorySpeakerSide::None && portrait) {
        const float top = portrait->GetTransform().Position().y + HopHeight;
        _hop = TweenY(portrait->Owner(), top, HopSeconds).Yoyo(2).InRealTime();
    }
}

void StoryLitePopup::StartTypewriter(const std::string& text) {
    // Ends the previous line's task first, so that it cannot go on revealing over the new text.
    StopTypewriter();
    if (!bodyText) {
        return;
    }
    // The whole text is laid out from the start, so that no word jumps to the next line.
    bodyText->SetText(text);
    const float natural = typewriterSecondsPerChar * static_cast<float>(engine::Utf16Length(text));
    // With the defaults, 10 units take 0.4 s instead of 0.3, 50 take 1.5 s, and 200 are capped at
    // 3 s. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    const float seconds = std::clamp(natural, typewriterMinDuration,
                                     std::max(typewriterMaxDuration, typewriterMinDuration));
    if (!text.empty() && seconds > 0.0f) {
        _isTyping = true;
        _typewriter = StartTask(Type(text, seconds));
    }
}

// The text is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first frame.
engine::Task StoryLitePopup::Type(std::string text, float seconds) {
    const std::vector<std::string> graphemes = engine::Graphemes(text);
    const auto length = static_cast<float>(engine::Utf16Length(text));
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += engine::Time::RealDelta()) {
        // Rounding up shows a unit as soon as its share of time begins: for 10 units in 0.4 s, 0.1
        // s gives 2.5 and shows 3.
        const auto units = static_cast<std::size_t>(std::ceil(elapsed / seconds * length));
        Reveal(*bodyText, graphemes, units);
        co_await engine::NextFrame();
    }
    CompleteTypewriter();
}

void StoryLitePopup::StopTypewriter() {
    _typewriter.Stop();
    _isTyping = false;
    if (bodyText) {
        // Lifts the limit, so stopping early leaves the whole text visible.
        bodyText->SetMaxVisibleCharacters(engine::Text::AllCharacters);
    }
}

void StoryLitePopup::CompleteTypewriter() {
    StopTypewriter();
    TryShowClaimButton();
}

void StoryLitePopup::SetButtonsInteractable(bool isInteractable) {
    SetInteractable(isInteractable);
    for (const Ref<engine::Button>& button :
         {buttonNext, buttonClaim, choiceButtons[0], choiceButtons[1], choiceButtons[2]}) {
        if (button) {
            button->SetInteractable(isInteractable);
        }
    }
    // Comes last, since the hand appears only over a button that is interactable by now.
    RefreshChoiceHand();
}

void StoryLitePopup::SetActive(const Ref<engine::Object>& object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

void StoryLitePopup::SetActive(const Ref<engine::Component>& component, bool isActive) {
    if (component) {
        component->Owner().SetActive(isActive);
    }
}
