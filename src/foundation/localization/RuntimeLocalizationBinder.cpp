/*
 * Walks object trees and gives a binding to each text whose wording is found in the English index.
 * Initialize covers the active scene and hooks the loading of later ones, while popups come in
 * through BindPopup. The index is built at first need and kept until ResetStatics.
 */
#include "foundation/localization/RuntimeLocalizationBinder.h"

#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "foundation/localization/EnglishTextIndex.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/LocalizedTypography.h"
#include "foundation/ui/BasePopup.h"

#include <algorithm>

using engine::Object;
using engine::Scenes;
using engine::Search;

namespace {

constexpr PopupId ExcludedPopups[] = {
    PopupId::PkRequestPopup, PopupId::PkPopup,        PopupId::PkWinLosePopup,
    PopupId::StoryPopup,     PopupId::StoryLitePopup, PopupId::RequestNotificationPopup,
};
constexpr std::string_view ExcludedNameParts[] = {"pk", "story", "chat", "notification"};
constexpr std::string_view DisplayNameParts[] = {"title", "header"};

std::optional<EnglishTextIndex> lookup;
bool sceneHookInstalled = false;

const EnglishTextIndex& EnsureLookup() {
    return lookup ? *lookup : lookup.emplace();
}

bool NameContainsAny(const Object& object, std::span<const std::string_view> parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) {
        return engine::Contains(object.Name(), part, engine::Case::Ignore);
    });
}

bool IsExcludedByName(const Object& object) {
    // Climbs through the parents up to the root, so one excluded name keeps its whole subtree
    // unbound.
    return NameContainsAny(object, ExcludedNameParts) ||
           (object.Parent() && IsExcludedByName(*object.Parent()));
}

void BindText(engine::Text& text) {
    const Object& object = text.Owner();
    // A bound text is left alone, which makes repeated passes over the same tree harmless to its
    // key, role and arguments.
    if (object.Get<TextBinding>()) {
        return;
    }
    const std::string* key = EnsureLookup().FindKey(text.GetText());
    // Exclusion goes before the role: "StoryTitle" contains "title" but is not bound, because it
    // also contains "story". Matching ignores letter case.
    if (key && !IsExcludedByName(object)) {
        const bool isTitle = NameContainsAny(object, DisplayNameParts);
        const auto role = isTitle ? LocalizationTextRole::Display : LocalizationTextRole::Body;
        // The wording from the layout is the fallback, so the text stays readable if its key is
        // not found later.
        TextBinding::Of(text).Bind(*key, role, text.GetText());
    }
}

} // namespace

void RuntimeLocalizationBinder::ResetStatics() {
    Scenes::OnLoaded.Remove(&BindScene);
    lookup.reset();
    sceneHookInstalled = false;
}

void RuntimeLocalizationBinder::Initialize() {
    GameLocalization::Initialize();
    // The old value of the flag decides, so a repeated Initialize adds no second hook but still
    // binds the active scene.
    if (!std::exchange(sceneHookInstalled, true)) {
        Scenes::OnLoaded.Add(&BindScene);
    }
    BindScene(Scenes::Active());
}

void RuntimeLocalizationBinder::BindScene(Object& sceneRoot) {
    BindHierarchy(&sceneRoot);
}

void RuntimeLocalizationBinder::BindPopup(const BasePopup* popup, PopupId popupId) {
    if (popup && std::ranges::count(ExcludedPopups, popupId) == 0) {
        BindHierarchy(&popup->Owner());
    }
}

void RuntimeLocalizationBinder::BindHierarchy(const Object* root) {
    if (!root) {
        return;
    }
    for (engine::Text* text : root->GetAllInChildren<engine::Text>(Search::IncludeInactive)) {
        BindText(*text);
    }
}

void RuntimeLocalizationBinder::RefreshAllLoaded() {
    // Binding goes first, so that the texts bound just now are found by the refresh below as well.
    for (const Object* root : Scenes::Roots()) {
        BindHierarchy(root);
    }
    for (TextBinding* binding : Scenes::FindAll<TextBinding>(Search::IncludeInactive)) {
        // The arguments of a hidden screen may be out of date, which must not stop the others.
        engine::Guarded(typeid(*binding), [binding] { binding->LocalizeNow(); });
    }
    for (auto* typography : Scenes::FindAll<LocalizedTypography>(Search::IncludeInactive)) {
        typography->Apply();
    }
}
