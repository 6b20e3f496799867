#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/values/Color.h"
#include "engine/values/Vec2.h"
#include "ui/main/chat/ChatInfo.h"

#include <memory>
#include <optional>

namespace engine {
class CanvasGroup;
class Font;
class Image;
class Text;
} // namespace engine

// One row of the live chat: an avatar, and a bubble with a name, up to two lines of text and some
// emoji. It lays out its own parts (ItemChatMeasure.cpp); the feed only asks for its size.
class ItemChat final : public engine::Component {
public:
    static constexpr int MaxEmojiWithText = 3;
    static constexpr int MaxEmojiOnly = 5;

    // The row's own object unless set.
    engine::Ref<engine::Object> rowRect;
    // What the feed scales and fades as the row comes and goes.
    engine::Ref<engine::Object> visualRoot;
    engine::Ref<engine::CanvasGroup> visualGroup;
    engine::Ref<engine::Object> bubbleRect;
    engine::Ref<engine::Image> bubbleBackground;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Object> avatarRect;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> avatarInitials;

    engine::Ref<engine::Object> emojiRoot;
    // Copied until there are slots enough.
    engine::Ref<engine::Image> iconEmoji;
    std::vector<engine::Ref<engine::Image>> emojiSlots;
    engine::Ref<engine::Text> emojiOverflowBadge;
    // In the order of the comment table's emoji indexes.
    std::vector<engine::Sprite> listEmojis;

    float avatarSize = 64.0f;
    float avatarGap = 12.0f;
    engine::Vec2 bubblePadding{20.0f, 8.0f};
    float emojiSize = 40.0f;
    float emojiSpacing = 4.0f;
    float textToEmojiGap = 8.0f;
    int usernameSizePercent = 84;

    std::vector<engine::Color> avatarPalette{
        engine::Color::Hex(0xE86A92), engine::Color::Hex(0x7B6CF6), engine::Color::Hex(0x3FA7D6),
        engine::Color::Hex(0x2EB88A), engine::Color::Hex(0xF29E4C), engine::Color::Hex(0xC05CE0),
        engine::Color::Hex(0x5B8DEF), engine::Color::Hex(0xE05A5A)};
    engine::Color bubbleColor = engine::Color::Hex(0x242032, 0xE0 / 255.0f);
    engine::Color donateBubbleColor = engine::Color::Hex(0x4A2F7A, 0xEB / 255.0f);
    engine::Color bodyColor = engine::Color::White();
    engine::Color usernameColor = engine::Color::Hex(0xD8CCE8);
    engine::Color donateAmountColor = engine::Color::Hex(0xFFD45A);

    // No message resets the row.
    void Init(std::optional<ChatInfo> chatInfo);
    // Lays the bound message out within that width, and gives the row's size.
    engine::Vec2 Measure(float maxRowWidth);
    void ResetVisualState();
    void PrepareForRecycle();

    engine::Object& RowRect() const { return rowRect ? *rowRect : Owner(); }
    engine::Object* VisualRoot() const;
    engine::CanvasGroup* VisualGroup() const;
    const std::optional<ChatInfo>& Info() const { return info; }

    // The results of Measure.
    engine::Vec2 Size() const { return _size; }
    float Height() const { return _size.y; }
    bool IsMultiLine() const { return _isMultiLine; }

private:
    // Where the text ends, from its top left corner.
    struct LineAnchor {
        float endX = 0.0f;
        float centerFromTop = 0.0f;
    };

    void OnCreated() override;

    void CacheRichTags();
    void EnsureEmojiSlots();
    void BindAvatar(const std::string& name);
    void BindEmojis(const std::vector<int>& icons, bool hasComment);
    void ResetVisualRoot(float alpha);

    std::string BuildDisplayText(float maxTextWidth) const;
    std::string BuildNamePrefix(const std::string& name) const;
    std::string BuildDonateText(const std::string& name) const;

    void EnsureLineMetrics();
    float TextHeight() const { return _isMultiLine ? doubleLineHeight : singleLineHeight; }
    float LayoutText(float maxTextWidth);
    LineAnchor GetLastLineAnchor(float textWidth) const;
    float GetEmojiStripWidth() const;
    void LayoutAvatarAndBubble(engine::Vec2 bubbleSize);
    void LayoutEmojiStrip(float left, float middle, float width);

    std::optional<ChatInfo> info;
    int visibleEmojiCount = 0;
    int overflowEmojiCount = 0;
    engine::Vec2 _size;
    bool _isMultiLine = false;

    std::string usernameOpenTag;
    std::string amountOpenTag;

    // The two heights hold for this font, size and spacing.
    std::weak_ptr<engine::Font> metricsFont;
    float metricsFontSize = -1.0f;
    float metricsLineSpacing = -1.0f;
    float singleLineHeight = 0.0f;
    float doubleLineHeight = 0.0f;
};
