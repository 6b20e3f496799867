/*
 * Builds two maps from English wording to key, one by exact wording and one by its upper-case
 * form, and answers lookups from the first, then the second. Stored wordings and searched texts
 * pass through the same Normalise, without which they would not meet. The constructor fills both
 * maps through Add, and FindKey only reads them.
 */
#include "foundation/localization/EnglishTextIndex.h"

#include "foundation/localization/LocalizationKeys.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/SheetReader.h"

using Assets::Tamsel::Scripts::LocalizationManager;

namespace {

namespace Keys = LocalizationKeys;

// Older wordings that a layout may still have.
constexpr std::pair<std::string_view, std::string_view> Aliases[] = {
    {"Buy New House", Keys::UI::BuyNewHouseTitle},
    {"Wanna buy new house?", Keys::UI::BuyNewHousePrompt},
    {"New house", Keys::Gameplay::HouseDependencyNewHouse},
    {"Are you enjoying our game?\n\n        Give the rate!", Keys::UI::RatePrompt},
    {"Are you enjoying our game?\nGive the rate!", Keys::UI::RatePrompt},
    {"Remove banner ads and full screenads permanent, but continue to keep reward ads",
     Keys::UI::RemoveAdsDescription},
    {"Free Gift", Keys::UI::FreeGiftTitle},
    {"* Ticket can be use to skip reward video Ad and receive the reward",
     Keys::UI::FreeGiftTicketHint},
    {"Skip RV Ads Ticket", Keys::UI::ShopTicketTitle},
};

std::string Normalise(std::string_view text) {
    return Assets::Tamsel::Scripts::WithLineFeeds(engine::Trim(text));
}

// Keys that contain ".Pk", in either letter case, stay out even under these prefixes.
bool IsInterfaceKey(std::string_view key) {
    return !engine::Contains(key, ".Pk", engine::Case::Ignore) &&
           (key.starts_with("Common.") || key.starts_with("Gameplay.") || key.starts_with("UI."));
}

} // namespace

EnglishTextIndex::EnglishTextIndex() {
    LocalizationManager::Read();
    for (const std::string& key : LocalizationManager::Keys()) {
        const auto* english = LocalizationManager::Find(LocalizationManager::DefaultLanguage, key);
        // A wording with a brace holds placeholders, so a text with its values filled in would not
        // match it.
        if (IsInterfaceKey(key) && english && !engine::Contains(*english, "{")) {
            Add(*english, key);
        }
    }
    // The aliases come last, so one that equals a sheet wording does not displace its key.
    for (const auto& [english, key] : Aliases) {
        Add(english, key);
    }
}

const std::string* EnglishTextIndex::FindKey(std::string_view text) const {
    const std::string wording = Normalise(text);
    if (const auto exact = _exactEnglishToKey.find(wording); exact != _exactEnglishToKey.end()) {
        return &exact->second;
    }
    // With "OK" stored first for one key and "Ok" for another, each finds its own above, while
    // "ok" comes here and gets the key of "OK".
    const auto near = _caseInsensitiveEnglishToKey.find(engine::ToUpper(wording));
    return near == _caseInsensitiveEnglishToKey.end() ? nullptr : &near->second;
}

void EnglishTextIndex::Add(std::string_view english, std::string_view key) {
    // Empty wordings are left out, so a blank text finds no key.
    if (const std::string wording = Normalise(english); !wording.empty()) {
        _exactEnglishToKey.try_emplace(wording, key);
        _caseInsensitiveEnglishToKey.try_emplace(engine::ToUpper(wording), key);
    }
}
