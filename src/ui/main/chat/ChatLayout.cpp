/*
 * Assembles the live chat from kit parts: the bar with its presenter, the template of one row, and
 * a single reaction. BuildChat hands BuildChatRow to the presenter as its itemPrefab, so rows come
 * from that function. BuildChatRow creates the parts and gives them to ItemChat, which fills them
 * per message and places most of them itself when it is measured.
 */
#include "ui/main/chat/ChatLayout.h"

#include "ui/kit/Kit.h"
#include "ui/main/chat/ItemChat.h"
#include "ui/main/chat/LivestreamChatPresenter.h"
#include "ui/main/chat/VfxEmoji.h"

#include <span>

using namespace kit;

namespace {

// In the order of assets/tables/emoji.csv.
constexpr const char* ChatEmoji[] = {"ui/emoji/heart", "ui/emoji/laugh", "ui/emoji/love",
                                     "ui/emoji/fire",  "ui/emoji/star",  "ui/emoji/clap",
                                     "ui/emoji/wow",   "ui/emoji/cry",   "ui/emoji/thumbs",
                                     "ui/emoji/party", "ui/emoji/music", "ui/emoji/cool"};

// Hearts are what viewers send most.
constexpr const char* ReactionEmoji[] = {"ui/emoji/heart", "ui/emoji/heart",  "ui/heart",
                                         "ui/heart",       "ui/emoji/love",   "ui/emoji/star",
                                         "ui/emoji/laugh", "ui/emoji/thumbs", "ui/emoji/music"};

// Gives one sprite per address, in the same order and with repeats kept. Messages refer to
// pictures by index, so index 3 of ChatEmoji has to stay the fire picture, and an address listed
// twice takes two places.
std::vector<engine::Sprite> LoadSprites(std::span<const char* const> addresses) {
    std::vector<engine::Sprite> sprites;
    for (const char* address : addresses) {
        sprites.push_back(engine::Sprite::Load(address));
    }
    return sprites;
}

// The row measures this text and sizes itself to it, so it must not shrink to fit.
engine::Text& AddMessage(Parent bubble) {
    auto& text = Text(bubble, "Message", "", style::Light.Sized(33).Left().Top().Wrapped());
    // This is a copy, so the changes count only once SetFormat hands it back.
    engine::TextFormat format = text.GetFormat();
    format.autoSize = false;
    format.overflow = engine::TextOverflow::Ellipsis;
    text.SetFormat(format);
    return text;
}

} // namespace

LivestreamChatPresenter& BuildChat(engine::Object& bar) {
    auto& chat = bar.Add<LivestreamChatPresenter>();
    chat.itemPrefab = BuildChatRow;
    chat.viewport = Box(bar, "Viewport");
    // The mask sits on the viewport and the rows go into a child of it, so that a row moving past
    // the edge is cut off there.
    chat.viewport->Add<engine::RectMask>();
    chat.rowsRoot = Box(*chat.viewport, "Rows");
    return chat;
}

void BuildChatRow(engine::Object& root) {
    auto& row = root.Add<ItemChat>();
    row.bubblePadding = {20.0f, 10.0f};
    row.avatarGap = 8.0f;
    // The name's size and colour must be set before the row first builds its rich text tags, as it
    // builds them only once.
    row.usernameSizePercent = 85;
    row.bubbleColor = color::Glass.WithAlpha(0.74f);
    row.usernameColor = color::Lavender;
    row.donateBubbleColor = engine::Color::Hex(0x7A2F9E, 0.92f);
    row.listEmojis = LoadSprites(ChatEmoji);

    // With the pivot in the middle of the left edge, the row scales out from its avatar's side.
    auto& visual = Box(root, "Visual", Fill().Pivot(0.0f, 0.5f));
    row.visualRoot = visual;
    row.visualGroup = visual.Add<engine::CanvasGroup>();

    auto& avatar = Shape(visual, "Avatar", "kit/circle");
    Shape(avatar, "Rim", "kit/ring", color::White.WithAlpha(0.85f));
    row.avatarImage = avatar;
    row.avatarRect = avatar.Owner();
    row.avatarInitials = Text(avatar, "Initial", "", style::Light.Sized(32).Heavy());

    auto& bubble = Glass(visual, "Bubble");
    row.bubbleBackground = bubble;
    row.bubbleRect = bubble.Owner();
    row.messageText = AddMessage(bubble);

    auto& strip = Box(bubble, "Emojis");
    row.emojiRoot = strip;
    // The template itself stays hidden; ItemChat copies it to make its emoji slots.
    row.iconEmoji = Hidden(Picture(strip, "Template", "", Size(row.emojiSize)));
    row.emojiOverflowBadge = Text(strip, "More", "", style::Light.Sized(size::MinText).Heavy());
}

void BuildReaction(engine::Object& root) {
    Size(68).ApplyTo(root);
    auto& reaction = root.Add<VfxEmoji>();
    reaction.imageEmoji = Picture(root, "Image", "", Fill());
    reaction.listEmoji = LoadSprites(ReactionEmoji);
    reaction.moveDuration = {1.5f, 2.2f};
    reaction.moveHeight = {260.0f, 440.0f};
    reaction.moveRangeX = 50.0f;
}
