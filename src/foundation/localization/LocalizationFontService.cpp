/*
 * Loads the fonts that a language's profile names and swaps them in as one set once the last load
 * has ended. EnsureFontsFor numbers each request, Request queues one load per address and collects
 * the results, and Finish accepts the set only if its number is still the latest. The asset
 * handles are released when a new request begins, while the set in use holds its fonts by shared
 * pointers and stays available during the load.
 */
#include "foundation/localization/LocalizationFontService.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/text/Font.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationTypographySettings.h"

#include <map>

using engine::Log;
using FontPtr = ResolvedLocalizationFonts::FontPtr;

namespace {

const FontPtr& ForRole(LocalizationTextRole role, const FontPtr& display, const FontPtr& body) {
    // A Display role without a display font falls through to body, and null comes out just when
    // both fonts are missing.
    return (role == LocalizationTextRole::Display && display) || !body ? display : body;
}

} // namespace

const FontPtr& ResolvedLocalizationFonts::GetFont(LocalizationTextRole role) const {
    return ForRole(role, DisplayFont, BodyFont);
}

const FontPtr& ResolvedLocalizationFonts::GetRichFont(LocalizationTextRole role) const {
    return ForRole(role, DisplayRichFont, BodyRichFont);
}

// The loads for one language. Roles that name the same font share one.
class LocalizationFontService::Request : public std::enable_shared_from_this<Request> {
public:
    int version = 0;
    GameLanguage language = GameLanguage::English;
    ResolvedLocalizationFonts fonts;
    engine::Callback<> onCompleted;

    void Begin(const LocalizationFontProfile& profile) {
        fonts.Language = profile.Language;
        fonts.NativeName = profile.NativeName;
        fonts.SizeScale = profile.SizeScale;
        Queue(profile.DisplayFontRef, fonts.DisplayFont, "Font");
        Queue(profile.BodyFontRef, fonts.BodyFont, "Font");
        Queue(profile.FallbackFontRef, fonts.FallbackFont, "Font");
        Queue(profile.DisplayRichFontRef, fonts.DisplayRichFont, "RichFont");
        Queue(profile.BodyRichFontRef, fonts.BodyRichFont, "RichFont");
        Queue(profile.FallbackRichFontRef, fonts.FallbackRichFont, "RichFont");
        // A profile without addresses starts no load, so no Store would come to end the request.
        if (_pending.empty()) {
            Finish(*this);
        }
    }

private:
    struct FontLoad {
        engine::AssetLoad<engine::Font> handle;
        std::string_view kind;
        std::vector<FontPtr*> assigns;
    };

    void Queue(const std::string& address, FontPtr& role, std::string_view kind) {
        if (address.empty()) {
            return;
        }
        const auto [entry, isNew] = _pending.try_emplace(address);
        FontLoad& load = entry->second;
        // The pointers lead into this request's own fonts, so it must stay in place until its
        // loads end. When display and body name one address, the second call adds a pointer here
        // and starts no load.
        load.assigns.push_back(&role);
        if (isNew) {
            load.kind = kind;
            load.handle = engine::Assets::LoadAsync<engine::Font>(address);
            // The captured pointer keeps the request alive after EnsureFontsFor has returned and
            // dropped its own. For this a Request must be held by a shared_ptr before Begin is
            // called.
            load.handle.OnCompleted(engine::Callback<>::Unowned(
                [self = shared_from_this(), address] { self->Store(address); }));
            _activeHandles.push_back(load.handle);
        }
    }

    void Store(const std::string& address) {
        // Taking the entry out counts the loads down: an empty map means that this was the last. A
        // failed load counts too, so one bad font does not hold up the rest.
        const FontLoad load = std::move(_pending.extract(address).mapped());
        if (!load.handle.Succeeded()) {
            Log::Warning("[LocalizationFont] Failed to load {}: {} ({})", load.kind, address,
                         load.handle.Error());
        }
        for (FontPtr* role : load.assigns) {
            *role = load.handle.Result();
        }
        if (_pending.empty()) {
            Finish(*this);
        }
    }

    std::map<std::string, FontLoad> _pending;
};

void LocalizationFontService::EnsureFontsFor(GameLanguage language,
                                             engine::Callback<> onCompleted) {
    // The test of _isLoading matters: with English loaded and Japanese on its way, a return to
    // English must start a new request, or the Japanese set would still arrive and replace it.
    if (language == _loadedLanguage && IsReady() && !_isLoading) {
        onCompleted();
        return;
    }
    const auto* settings = LocalizationTypographySettings::Instance();
    const auto* profile = settings ? settings->GetProfileOrEnglish(language) : nullptr;
    if (!profile) {
        Log::Warning("[LocalizationFont] Missing typography profile for {0}.",
                     engine::EnumName(language));
        onCompleted();
        return;
    }
    _isLoading = true;
    ReleaseHandles();
    const auto request = std::make_shared<Request>();
    request->version = ++_loadVersion;
    request->language = language;
    request->onCompleted = std::move(onCompleted);
    request->Begin(*profile);
}

void LocalizationFontService::EnsureFontsForCurrentLanguage(engine::Callback<> onCompleted) {
    EnsureFontsFor(GameLocalization::CurrentLanguage(), std::move(onCompleted));
}

bool LocalizationFontService::IsReady() {
    return _current && (_current->DisplayRichFont || _current->BodyRichFont);
}

void LocalizationFontService::ResetStatics() {
    ReleaseHandles();
    FontsChanged.Clear();
    _current.reset();
    _loadedLanguage.reset();
    _loadVersion = 0;
    _isLoading = false;
}

void LocalizationFontService::ReleaseHandles() {
    for (const engine::AssetLoadHandle& handle : std::exchange(_activeHandles, {})) {
        handle.Release();
    }
}

void LocalizationFontService::Finish(const Request& request) {
    if (request.version != _loadVersion) {
        return;
    }
    // The state is complete before anyone is told, since listeners may ask Current() or IsReady().
    _current = request.fonts;
    _isLoading = false;
    // This is the language asked for, even if the profile was another's, because EnsureFontsFor
    // compares it with the next one asked for.
    _loadedLanguage = request.language;
    if (!IsReady()) {
        Log::Warning("[LocalizationFont] No rich-text fonts were loaded for {}. Check the font "
                     "groups Fonts_Latin, Fonts_JP, Fonts_SC and Fonts_KR, and rebuild the assets.",
                     engine::EnumName(request.language));
        if (LocalizationFontProfile::IsHeavy(request.language)) {
            // The completion is handed to the English request and not called here, so that it does
            // not run twice. Once English is in, _loadedLanguage differs from the heavy language,
            // and the next request for that one tries its fonts again.
            EnsureFontsFor(GameLanguage::English, request.onCompleted);
            return;
        }
    }
    FontsChanged.Raise();
    request.onCompleted();
}
