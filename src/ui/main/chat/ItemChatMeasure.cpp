/*
 * Works out the size of a chat row and places its parts, from the text outwards. Measure lays out
 * the text, finds where its last line ends so that the emoji can follow on that line, and wraps
 * the text again more narrowly if they do not fit. The bubble, the row and the places of avatar
 * and strip follow from that. Init must have bound a message before, as text and emoji counts come
 * from it; without a message the size is zero.
 */
#include "ui/main/chat/ItemChat.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/values/Math.h"

using engine::Vec2;

namespace {

// A capital and a letter with a descender, so that the measured height covers both ends of a line.
constexpr char LineSampleOne[] = "Ag";
constexpr char LineSampleTwo[] = "Ag\nAg";

constexpr float MinBubbleWidth = 80.0f;
constexpr float MinTextWidth = 40.0f;
// Room to spare, so that rounding cannot wrap or cut a text that was measured to fit.
constexpr Vec2 TextSlack{2.0f, 1.0f};
constexpr float LineHeightTolerance = 0.5f;

constexpr Vec2 TopLeft{0.0f, 1.0f};
constexpr Vec2 MiddleLeft{0.0f, 0.5f};

// Puts one point of an object at an offset from the same point of its parent.
void Pin(engine::Object& object, Vec2 point, Vec2 offset, Vec2 size) {
    // Anchor and pivot are the same point, so a zero offset makes the two points meet. Y grows
    // upwards, which is why callers negate a distance from the top.
    engine::Transform& transform = object.GetTransform();
    transform.SetAnchor(point);
    transform.SetPivot(point);
    transform.SetPosition(offset);
    transform.SetSizeDelta(size);
}

} // namespace

Vec2 ItemChat::Measure(float maxRowWidth) {
    if (!info || !messageText) {
        _size = {};
        return _size;
    }
    EnsureLineMetrics();
    const float stripWidth = GetEmojiStripWidth();
    const bool hasStrip = stripWidth > 0.0f;
    const float stripSpace = hasStrip ? stripWidth + textToEmojiGap : 0.0f;
    // A row of 500 with an avatar of 64 and a gap of 8 leaves 428 for the bubble, and 388 for the
    // text at a padding of 20. The minimums win in a very narrow row, which then comes out wider
    // than asked.
    const float maxBubbleWidth = std::max(maxRowWidth - avatarSize - avatarGap, MinBubbleWidth);
    const float maxTextWidth = std::max(maxBubbleWidth - 2.0f * bubblePadding.x, MinTextWidth);

    float textWidth = LayoutText(maxTextWidth);
    LineAnchor anchor = hasStrip ? GetLastLineAnchor(textWidth) : LineAnchor{.endX = textWidth};
    // The strip would pass the right edge, so the text is wrapped into what is left beside it. If
    // the last line ends at 300 of 388 and the strip needs 136 with its gap, the text gets 252.
    // The name is fitted anew to that width.
    if (hasStrip && anchor.endX + stripSpace > maxTextWidth) {
        textWidth = LayoutText(std::max(maxTextWidth - stripSpace, MinTextWidth));
        anchor = GetLastLineAnchor(textWidth);
    }

    // The strip follows the last line, which may be the shorter one, so the wider of text and
    // strip decides.
    const Vec2 content{std::max(textWidth, anchor.endX + stripSpace),
                       std::max(TextHeight(), hasStrip ? emojiSize : 0.0f)};
    const Vec2 bubbleSize = content + bubblePadding * 2.0f;
    _size = {avatarSize + avatarGap + bubbleSize.x, std::max(avatarSize, bubbleSize.y)};
    RowRect().GetTransform().SetSize(_size);
    LayoutAvatarAndBubble(bubbleSize);

    // LayoutText could not know the content's height, so the text is centred only now. A line of
    // 36 beside emoji of 40, at a padding of 10, starts 12 below the bubble's top.
    const float textTop = (content.y - TextHeight()) / 2.0f + bubblePadding.y;
    messageText->GetTransform().SetPosition({bubblePadding.x, -textTop});
    LayoutEmojiStrip(bubblePadding.x + anchor.endX + textToEmojiGap, textTop + anchor.centerFromTop,
                     stripWidth);
    return _size;
}

void ItemChat::EnsureLineMetrics() {
    // The font is held weakly, so these metrics do not keep it alive after a change.
    if (metricsFont.lock() == messageText->GetFont() &&
        engine::Approximately(metricsFontSize, messageText->FontSize()) &&
        engine::Approximately(metricsLineSpacing, messageText->LineSpacing())) {
        return;
    }
    metricsFont = messageText->GetFont();
    metricsFontSize = messageText->FontSize();
    metricsLineSpacing = messageText->LineSpacing();
    singleLineHeight = messageText->PreferredSizeOf(LineSampleOne).y;
    doubleLineHeight = messageText->PreferredSizeOf(LineSampleTwo).y;
}

// Gives the width that the text has taken.
float ItemChat::LayoutText(float maxTextWidth) {
    messageText->SetText(BuildDisplayText(maxTextWidth));
    const Vec2 preferred = messageText->PreferredSize(maxTextWidth);
    // Half a unit of tolerance keeps rounding from passing for a second line. However many lines
    // the text wants, it gets the height of two at most.
    _isMultiLine = preferred.y > singleLineHeight + LineHeightTolerance;
    // A preferred width of 120.3 becomes 123, unless the maximum is smaller.
    const float width = std::min(std::ceil(preferred.x) + TextSlack.x, maxTextWidth);
    Pin(messageText->Owner(), TopLeft, {bubblePadding.x, 0.0f},
        {width, TextHeight() + TextSlack.y});
    return width;
}

ItemChat::LineAnchor ItemChat::GetLastLineAnchor(float textWidth) const {
    const engine::TextLayout& layout = messageText->Layout();
    const engine::TextLayout::Line& line = layout.lines.back();
    const int last = line.lastVisibleCharacter;
    // With no visible character to follow, the strip goes behind the full width, at half the
    // text's height.
    if (last < 0 || last >= std::ssize(layout.characters)) {
        return {.endX = textWidth, .centerFromTop = TextHeight() / 2.0f};
    }
    const engine::Rect rect = messageText->GetTransform().LocalRect();
    // A text that was cut short ends in an ellipsis, beyond its last character.
    const float endX = layout.isTruncated ? textWidth : layout.characters[last].right - rect.min.x;
    return {.endX = std::clamp(endX, 0.0f, textWidth),
            .centerFromTop = rect.max.y - (line.ascender + line.descender) / 2.0f};
}

float ItemChat::GetEmojiStripWidth() const {
    if (visibleEmojiCount == 0) {
        return 0.0f;
    }
    // There is one gap fewer than emoji: three of 40 with gaps of 4 take 3 * 44 - 4 = 128.
    float width = static_cast<float>(visibleEmojiCount) * (emojiSize + emojiSpacing) - emojiSpacing;
    if (overflowEmojiCount > 0 && emojiOverflowBadge) {
        width += emojiSpacing + std::ceil(emojiOverflowBadge->PreferredWidth());
    }
    return width;
}

void ItemChat::LayoutAvatarAndBubble(Vec2 bubbleSize) {
    if (avatarRect) {
        // The avatar is centred on the first line, not on the whole bubble, so beside two lines it
        // stays level with the name. If it is the taller one it stays at the top, and the bubble
        // is centred against it below.
        const float firstLineHeight =
            std::min(bubbleSize.y, singleLineHeight + 2.0f * bubblePadding.y);
        const float top = std::max((firstLineHeight - avatarSize) / 2.0f, 0.0f);
        Pin(*avatarRect, TopLeft, {0.0f, -top}, {avatarSize, avatarSize});
    }
    if (bubbleRect) {
        const float top = std::max((avatarSize - bubbleSize.y) / 2.0f, 0.0f);
        Pin(*bubbleRect, TopLeft, {avatarSize + avatarGap, -top}, bubbleSize);
    }
}

void ItemChat::LayoutEmojiStrip(float left, float middle, float width) {
    if (!emojiRoot || visibleEmojiCount == 0) {
        return;
    }
    Pin(*emojiRoot, TopLeft, {left, -middle}, {width, emojiSize});
    // Pin has set the pivot to the top; moving it to the middle makes the same offset mean the
    // strip's centre, level with the last line.
    emojiRoot->GetTransform().SetPivot(MiddleLeft);

    float x = 0.0f;
    for (int index = 0; index < visibleEmojiCount; ++index) {
        Pin(emojiSlots[index]->Owner(), MiddleLeft, {x, 0.0f}, {emojiSize, emojiSize});
        x += emojiSize + emojiSpacing;
    }
    if (overflowEmojiCount > 0 && emojiOverflowBadge) {
        // After three emoji x is 132, and the strip is 128 + 4 + the badge, so the badge gets the
        // width it was measured with.
        Pin(emojiOverflowBadge->Owner(), MiddleLeft, {x, 0.0f},
            {std::max(width - x, 0.0f), emojiSize});
    }
}
