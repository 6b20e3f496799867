/*
 * Answers questions about the running game without changing it, from the scene, the hit test, the
 * preferences and the journal. Names tie the parts together: Buttons gives each pressable thing a
 * name that FindButton resolves again, and the hand functions match the same kind of name against
 * whatever lies under a fingertip. VisibleBounds decides what counts as seen, both for hands and
 * for texts. Nothing is kept between calls, so each answer holds only for the frame in which it
 * was asked.
 */
#include "playtest/Sight.h"

#include "desktop/Journal.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointers.h"
#include "engine/values/NumberText.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UIManager.h"

#include <fmt/core.h>

using namespace engine;
using namespace ZORTool::UI;

namespace playtest {

namespace {

constexpr float FaintestVisibleAlpha = 0.01f;
constexpr char StreamName[] = "Stream";

// The last name must be the object's own; the others are looked for upwards, in order, with gaps
// allowed. For "Shop/Buy", a "Buy" inside "Panel" inside "Shop" matches: "Panel" leaves wanted in
// place, "Shop" moves it to the end. Running out of parents first means no match.
bool IsCalled(const Object& object, const std::vector<std::string>& names) {
    if (object.Name() != names.back()) {
        return false;
    }
    auto wanted = names.rbegin() + 1;
    for (const Object* above = object.Parent(); above && wanted != names.rend();
         above = above->Parent()) {
        wanted += above->Name() == *wanted ? 1 : 0;
    }
    return wanted == names.rend();
}

// The matches keep the order of all, which is what the numbers in "Buy#2" count by. They point
// into all, so they must not outlive it.
std::vector<const Pressable*> AllCalled(const std::vector<Pressable>& all, std::string_view name) {
    const std::vector<std::string> names = Split(name, '/');
    std::vector<const Pressable*> matches;
    for (const Pressable& pressable : all) {
        if (IsCalled(*pressable.object, names)) {
            matches.push_back(&pressable);
        }
    }
    return matches;
}

// Tries the bare name, then the name below each ancestor, nearest first, and last the number among
// namesakes. With two "Buy", one below "Shop" and one below "Bank", the first becomes "Shop/Buy";
// if no ancestor tells them apart, they are "Buy#1" and "Buy#2".
std::string UniqueName(const std::vector<Pressable>& all, const Pressable& pressable) {
    const std::string& own = pressable.object->Name();
    const std::vector<const Pressable*> namesakes = AllCalled(all, own);
    if (namesakes.size() <= 1) {
        return own;
    }
    for (const Object* above = pressable.object->Parent(); above; above = above->Parent()) {
        std::string name = above->Name() + '/' + own;
        if (AllCalled(all, name).size() == 1) {
            return name;
        }
    }
    // Compares addresses, so pressable must be an element of all itself and not a copy.
    const auto place = std::ranges::find(namesakes, &pressable) - namesakes.begin();
    return fmt::format("{}#{}", own, place + 1);
}

// A hand's picture has its pivot on the fingertip.
std::vector<Vec2> Fingertips() {
    std::vector<Vec2> points;
    for (const Image* image : Scenes::FindAll<Image>()) {
        const std::string& address = image->GetSprite().Address();
        if ((address.starts_with("kit/hand") || address == "ui/hand") && VisibleBounds(*image)) {
            const Vec2 tip = image->DrawnRect().PointAt(image->GetSprite().Pivot());
            points.push_back(LocalToScreen(image->GetTransform(), tip));
        }
    }
    return points;
}

// The hit is often a picture or label inside a button, so its parents are tried too until one has
// the name. With no hit at all, only "Stream" fits.
bool IsOver(Vec2 point, std::string_view name) {
    const Graphic* hit = Canvas::HitTest(point);
    if (!hit) {
        return name == StreamName;
    }
    const std::vector<std::string> names = Split(name, '/');
    const Object* object = &hit->Owner();
    while (object && !IsCalled(*object, names)) {
        object = object->Parent();
    }
    return object != nullptr;
}

Json AsJson(const Prefs::Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

Json AsJson(const std::vector<std::string>& texts) {
    return Json::Array(texts.begin(), texts.end());
}

Json ButtonsAsJson() {
    Json::Array list;
    for (const ButtonOnScreen& button : Buttons()) {
        // Fractions of the window, the form that PointAtFraction takes.
        const Vec2 fraction = Screen::ToWindow(button.point) / Screen::WindowSize();
        list.emplace_back(
            Json::Object{{"name", button.name}, {"x", fraction.x}, {"y", fraction.y}});
    }
    return list;
}

Json PrefsAsJson() {
    Json::Object members;
    for (const auto& [key, value] : Prefs::All()) {
        members.emplace_back(key, AsJson(value));
    }
    return members;
}

Json EventsAsJson() {
    Json::Array list;
    for (const desktop::JournalEntry& event : desktop::Journal::Events()) {
        const Json::Object params(event.params.begin(), event.params.end());
        list.emplace_back(
            Json::Object{{"sink", event.sink}, {"name", event.name}, {"params", params}});
    }
    return list;
}

} // namespace

std::vector<ButtonOnScreen> Buttons() {
    const std::vector<Pressable> all = Pointers::Pressables();
    std::vector<ButtonOnScreen> buttons;
    buttons.reserve(all.size());
    for (const Pressable& pressable : all) {
        buttons.push_back({UniqueName(all, pressable), pressable.screenPoint});
    }
    return buttons;
}

std::string ButtonNames() {
    std::vector<std::string> names;
    for (const ButtonOnScreen& button : Buttons()) {
        names.push_back(button.name);
    }
    return Join(names, ", ");
}

std::optional<Vec2> FindButton(std::string_view name) {
    const std::size_t mark = name.find('#');
    // No mark means the first match. A number that cannot be parsed becomes 0, which the range
    // check below turns away along with numbers beyond the last match.
    const int place = mark == name.npos ? 1 : TryParseInt(name.substr(mark + 1)).value_or(0);
    const std::vector<Pressable> all = Pointers::Pressables();
    const std::vector<const Pressable*> matches = AllCalled(all, name.substr(0, mark));
    if (place < 1 || place > std::ssize(matches)) {
        return std::nullopt;
    }
    return matches[place - 1]->screenPoint;
}

std::optional<Vec2> FindHand(std::string_view name) {
    for (const Vec2 tip : Fingertips()) {
        // A hand can be partly in view while its tip is off the screen; without this check, a tip
        // that hits nothing there would pass for one over "Stream".
        if (Rect{{}, Screen::Size()}.Contains(tip) && IsOver(tip, name)) {
            return tip;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> FindPointedButton() {
    for (const Vec2 tip : Fingertips()) {
        for (const Pressable& pressable : Pointers::Pressables()) {
            if (IsOver(tip, pressable.object->Name())) {
                return tip;
            }
        }
    }
    return std::nullopt;
}

std::string HandTargets() {
    std::vector<std::string> paths;
    for (const Vec2 tip : Fingertips()) {
        const Graphic* hit = Canvas::HitTest(tip);
        paths.push_back(hit ? hit->Owner().Path() : StreamName);
    }
    return paths.empty() ? "no hand" : "hands over " + Join(paths, ", ");
}

// Walks from the graphic up to the root, gathering everything that can hide it: group alphas
// multiply, a disabled canvas hides it outright, and each enabled mask cuts the rectangle down
// further.
std::optional<Rect> VisibleBounds(const Graphic& graphic) {
    float alpha = graphic.IsLive() ? graphic.Alpha() : 0.0f;
    Rect seen = ScreenBounds(graphic.GetTransform()).Intersection({{}, Screen::Size()});
    for (const Object* object = &graphic.Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>()) {
            alpha *= group->Alpha();
        }
        if (const auto* canvas = object->Get<Canvas>(); canvas && !canvas->IsEnabled()) {
            return std::nullopt;
        }
        if (const auto* mask = object->Get<RectMask>(); mask && mask->IsEnabled()) {
            seen = seen.Intersection(ScreenBounds(object->GetTransform()));
        }
    }
    // Alphas of 0.1 and 0.05 multiply to 0.005, below the limit, so two faint groups hide what
    // either alone would show. A negative width or height means nothing is left of the rectangle;
    // exactly zero still counts as seen.
    const bool isSeen = alpha >= FaintestVisibleAlpha && seen.Width() >= 0 && seen.Height() >= 0;
    return isSeen ? std::optional(seen) : std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (Text* text : Scenes::FindAll<Text>()) {
        if (std::string plain = text->PlainText(); !IsBlank(plain) && VisibleBounds(*text)) {
            texts.push_back(std::move(plain));
        }
    }
    return texts;
}

bool HasPopupFinishedShowing(PopupId id) {
    const BasePopup* popup = UIManager::FindPopup(id);
    return popup && popup->IsShowing() && popup->HasFinishedShowing();
}

std::vector<std::string> ShowingPopups() {
    std::vector<std::string> names;
    for (const PopupId id : EnumValues<PopupId>) {
        if (UIManager::IsPopupShowing(id)) {
            names.push_back(EnumName(id));
        }
    }
    return names;
}

Json PrefValue(std::string_view key) {
    const auto found = Prefs::All().find(key);
    return found == Prefs::All().end() ? Json() : AsJson(found->second);
}

Json SavedValue(std::string_view path) {
    // With nothing saved yet, the path is looked up in an empty object.
    const Json document = Json::Parse(Prefs::GetString("PREF_USER_DATA", "{}"));
    const Json* value = &document;
    for (const std::string& step : Split(path, '.')) {
        // A step is an index only where the value reached so far is an array. In
        // "questStates.0.id" the "0" picks the first element, but below an object it would be a
        // key named "0".
        const std::optional<int> index = value->IsArray() ? TryParseInt(step) : std::nullopt;
        value = index ? &(*value)[static_cast<std::size_t>(*index)] : &(*value)[step];
    }
    // Returned as a value, since the pointer leads into the local document.
    return *value;
}

Json Dump() {
    return Json::Object{{"popups", AsJson(ShowingPopups())},
                        {"texts", AsJson(VisibleTexts())},
                        {"buttons", ButtonsAsJson()},
                        {"prefs", PrefsAsJson()},
                        {"events", EventsAsJson()}};
}

Vec2 PointAtFraction(Vec2 fraction) {
    return Screen::FromWindow(fraction * Screen::WindowSize());
}

} // namespace playtest
