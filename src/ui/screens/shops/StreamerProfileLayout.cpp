/*
 * Builds the idol's card inside a given box: glass, avatar, name with its edit button, rank, and
 * follower bar. It stores the parts in a new StreamerProfile and connects the two buttons to it.
 */
#include "ui/screens/shops/StreamerProfile.h"

#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"

StreamerProfile& BuildStreamerProfile(engine::Object& box) {
    using namespace kit;
    // The avatar's rim ends at 9 + 114 = 123, which leaves 11 before the text.
    constexpr float TextLeft = 134.0f;
    auto& profile = box.Add<StreamerProfile>();
    Glass(box, "Glass");
    auto& rim = Shape(box, "AvatarRim", "kit/circle", color::White, Left(9).Size(114));
    profile.iconAvatar = Picture(rim, "Avatar", "", Fill(5));

    // The player wrote the name, so nothing in it is markup.
    auto& name = Box(box, "Name", Top(6).Wide(42, TextLeft, 62))
                     .Add<engine::Text>("", engine::TextKind::Basic);
    ApplyStyle(name, style::Light.Sized(34).Heavy().Left());
    profile.textNameIdol = name;
    // Reaches 14 + 44 = 58 from the right, just inside the 62 that the name leaves free.
    profile.btnEditName =
        MakeButton(Picture(box, "EditName", "ui/pencil", TopRight(14, 8).Size(44)));
    profile.textRank =
        Label(box, "Rank", "", style::Light.Sized(28).Heavy().Left().Colored(color::Gold),
              Top(46).Wide(36, TextLeft, 14));

    const Place barPlace = Bottom(10).Wide(38, TextLeft - 2, 14);
    const BarParts bar = Bar(box, "Followers", Tone::Primary, barPlace);
    // The dark groove would be lost on the glass.
    Pill(bar, "Groove", Fill(4), color::Lavender.WithAlpha(0.3f)).Owner().SetAsFirstSibling();
    profile.barFillFollower = bar.track;
    profile.fillFollower = bar.fill;
    profile.textFollower = bar.text;
    // Lies in the bar's own place and starts hidden, so the two are not meant to be seen together.
    profile.btnRankUp = Hidden(
        Button(box, "RankUp", LocalizationKeys::Gameplay::ProfileRankUp, Tone::Coin, barPlace));

    profile.btnEditName->onClick.Add({&profile, &StreamerProfile::_OnClickEditName});
    profile.btnRankUp->onClick.Add({&profile, &StreamerProfile::_OnClickRankUp});
    return profile;
}
