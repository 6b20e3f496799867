/*
 * Binds one chat message to the parts of a row and builds its rich text. Init stores the message
 * and sets colours, avatar and emoji, but not the text: Measure has to follow, and it asks
 * BuildDisplayText for the text once the width is known, because a long name is cut to suit that
 * width. BindEmojis leaves behind the counts from which the strip is later measured.
 * PrepareForRecycle empties the row so that it can be bound again.
 */
#include "ui/main/chat/ItemChat.h"

#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/values/Format.h"
#include "engine/values/FormatError.h"
#include "engine/values/Math.h"
#include "engine/values/Text.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "ui/main/chat/ChatText.h"

namespace {

constexpr int MaxUsernameGraphemes = 12;
constexpr int MinUsernameGraphemes = 3;
// The share of the text's width that a name may take beside a comment.
constexpr float MaxUsernameWidthRatio = 0.3f;
// Closes in the reverse of the order in which CacheRichTags opens: colour first, then size.
constexpr char UsernameCloseTag[] = "</color></size>";

// Two hex digits per channel with alpha last, so an opaque 0xFFD45A is written FFD45AFF. Channels
// must lie within 0 to 1, as a larger one would not fit its two digits.
std::string ColorTag(engine::Color color) {
    const auto byte = [](float channel) { return engine::RoundToInt(channel * 255.0f); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g),
                       byte(color.b), byte(color.a));
}

} // namespace

void ItemChat::Init(std::optional<ChatInfo> chatInfo) {
    info = std::move(chatInfo);
    if (!info) {
        PrepareForRecycle();
        return;
    }
    // OnCreated makes the same two calls. Both leave finished work alone, so it does not matter
    // which of the two comes first.
    CacheRichTags();
    EnsureEmojiSlots();
    if (bubbleBackground) {
        bubbleBackground->SetColor(info->isDonate ? donateBubbleColor : bubbleColor);
    }
    if (messageText) {
        messageText->SetColor(bodyColor);
    }
    BindAvatar(info->name);
    if (info->isDonate) {
        // A donation shows no emoji even if its message carries some; the empty list also clears
        // those of the message before.
        BindEmojis({}, false);
    } else {
        BindEmojis(info->icons, !engine::IsBlank(info->comment));
    }
}

void ItemChat::ResetVisualState() {
    ResetVisualRoot(1.0f);
}

void ItemChat::PrepareForRecycle() {
    info.reset();
    _isMultiLine = false;
    _size = {};
    // Alpha 0 keeps a recycled row unseen, while ResetVisualState brings it back at full alpha
    // with the same scale and position.
    ResetVisualRoot(0.0f);
    for (const auto& text : {messageText, avatarInitials}) {
        if (text) {
            text->SetText("");
        }
    }
    BindEmojis({}, false);
}

engine::Object* ItemChat::VisualRoot() const {
    return visualRoot.Get();
}

engine::CanvasGroup* ItemChat::VisualGroup() const {
    return visualGroup.Get();
}

void ItemChat::OnCreated() {
    CacheRichTags();
    EnsureEmojiSlots();
}

void ItemChat::CacheRichTags() {
    // Built once per row: later changes to the name's size or to these colours do not reach the
    // text.
    if (usernameOpenTag.empty()) {
        usernameOpenTag = fmt::format("<size={}%>{}", usernameSizePercent, ColorTag(usernameColor));
        amountOpenTag = ColorTag(donateAmountColor);
    }
}

void ItemChat::EnsureEmojiSlots() {
    if (!emojiRoot) {
        return;
    }
    // Slots whose image is gone are dropped first, then the loop makes up the number again.
    std::erase_if(emojiSlots, [](const auto& slot) { return !slot; });
    while (iconEmoji && std::ssize(emojiSlots) < MaxEmojiOnly) {
        engine::Object& slot = emojiRoot->AddCopyOf(iconEmoji->Owner());
        slot.SetName(fmt::format("Emoji{}", emojiSlots.size()));
        slot.SetActive(false);
        emojiSlots.emplace_back(slot.Get<engine::Image>())->SetHitTarget(false);
    }
}

void ItemChat::BindAvatar(const std::string& name) {
    if (avatarImage && !avatarPalette.empty()) {
        // The hash is unsigned, so the remainder is a valid index, and a name keeps its colour
        // from message to message.
        avatarImage->SetColor(avatarPalette[ChatText::StableHash(name) % avatarPalette.size()]);
    }
    if (avatarInitials) {
        avatarInitials->SetText(ChatText::GetInitial(name));
    }
}

void ItemChat::BindEmojis(const std::vector<int>& icons, bool hasComment) {
    std::vector<engine::Sprite> pictures;
    // Unknown indexes and empty sprites are left out before counting, so they neither take a slot
    // nor add to the overflow.
    for (const int index : icons) {
        if (index >= 0 && index < std::ssize(listEmojis) && listEmojis[index]) {
            pictures.push_back(listEmojis[index]);
        }
    }
    const int pictureCount = static_cast<int>(pictures.size());
    const int slotCount = static_cast<int>(emojiSlots.size());
    visibleEmojiCount =
        std::min({pictureCount, slotCount, hasComment ? MaxEmojiWithText : MaxEmojiOnly});
    // With five slots, seven pictures beside a comment show three and "+4"; without a comment they
    // show five and "+2".
    overflowEmojiCount = pictureCount - visibleEmojiCount;

    for (int index = 0; index < slotCount; ++index) {
        const bool isUsed = index < visibleEmojiCount;
        emojiSlots[index]->SetSprite(isUsed ? pictures[index] : engine::Sprite());
        emojiSlots[index]->Owner().SetActive(isUsed);
    }
    if (emojiOverflowBadge) {
        emojiOverflowBadge->SetText(fmt::format("+{}", overflowEmojiCount));
        emojiOverflowBadge->Owner().SetActive(overflowEmojiCount > 0);
    }
    if (emojiRoot) {
        emojiRoot->SetActive(visibleEmojiCount > 0);
    }
}

void ItemChat::ResetVisualRoot(float alpha) {
    if (visualGroup) {
        visualGroup->SetAlpha(alpha);
    }
    if (visualRoot) {
        visualRoot->GetTransform().SetScale(1.0f);
        visualRoot->GetTransform().SetPosition({});
    }
}

std::string ItemChat::BuildDisplayText(float maxTextWidth) const {
    const std::string name = ChatText::TruncateGraphemes(info->name, MaxUsernameGraphemes);
    if (info->isDonate) {
        return BuildDonateText(name);
    }
    std::string prefix = BuildNamePrefix(name);
    if (engine::IsBlank(info->comment)) {
        return prefix;
    }
    int length = ChatText::CountGraphemes(name);
    // Shortens the name by one grapheme at a time until the whole prefix fits its share, so that
    // the comment keeps the rest of the room. At a text width of 300 the prefix may take 90. A
    // name is not cut below three, even if it is still too wide.
    while (length > MinUsernameGraphemes &&
           messageText->PreferredSizeOf(prefix).x > MaxUsernameWidthRatio * maxTextWidth) {
        --length;
        // Cut from the full name each time, since cutting the shortened one would count its
        // ellipsis as a letter.
        prefix = BuildNamePrefix(ChatText::TruncateGraphemes(info->name, length));
    }
    return prefix + ChatText::Escape(ChatText::NormalizeLineBreaks(info->comment));
}

std::string ItemChat::BuildNamePrefix(const std::string& name) const {
    return usernameOpenTag +
           engine::Format(StringsSafeAccess::FORMAT_TEXT_NAME_CHAT, ChatText::Escape(name)) +
           UsernameCloseTag;
}

std::string ItemChat::BuildDonateText(const std::string& name) const {
    const std::string namePart = usernameOpenTag + ChatText::Escape(name) + UsernameCloseTag;
    const std::string amountPart = fmt::format("{}{}</color>", amountOpenTag, info->coinDonate);
    // A format that cannot take the two parts costs a warning, not the row: name and amount are
    // then joined by a space.
    try {
        return engine::Format(StringsSafeAccess::FORMAT_TEXT_DONATE(), namePart, amountPart);
    } catch (const engine::FormatError& error) {
        engine::Log::Warning("[ItemChat] Invalid donate format: {}", error.what());
        return namePart + " " + amountPart;
    }
}
