#pragma once

#include "engine/assets/AssetLoad.h"
#include "engine/scene/Event.h"
#include "foundation/localization/GameLanguage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Font;
}

// The loaded fonts of one language. Any of them may be null.
struct ResolvedLocalizationFonts {
    using FontPtr = std::shared_ptr<engine::Font>;

    GameLanguage Language = GameLanguage::English;
    std::string NativeName;
    float SizeScale = 1.0f;
    FontPtr DisplayFont;
    FontPtr BodyFont;
    FontPtr FallbackFont;
    FontPtr DisplayRichFont;
    FontPtr BodyRichFont;
    FontPtr FallbackRichFont;

    // A role without a font of its own takes the other's.
    const FontPtr& GetFont(LocalizationTextRole role) const;
    const FontPtr& GetRichFont(LocalizationTextRole role) const;
};

// Keeps the fonts of the current language loaded, and no others. A font that it lets go of lives on
// for as long as a text shows it.
class LocalizationFontService final {
public:
    // Raised after a new set has become the current one.
    static inline engine::Event<> FontsChanged;

    // A later request makes this one void, its completion included.
    static void EnsureFontsFor(GameLanguage language, engine::Callback<> onCompleted = {});
    static void EnsureFontsForCurrentLanguage(engine::Callback<> onCompleted = {});

    // Null until the first set has loaded. It stays while the next one loads.
    static const ResolvedLocalizationFonts* Current() { return _current ? &*_current : nullptr; }
    static bool IsReady();
    static bool IsLoading() { return _isLoading; }

    // Start-up hook.
    static void ResetStatics();

private:
    class Request;

    static void ReleaseHandles();
    static void Finish(const Request& request);

    static inline std::vector<engine::AssetLoadHandle> _activeHandles;
    static inline std::optional<ResolvedLocalizationFonts> _current;
    static inline std::optional<GameLanguage> _loadedLanguage;
    static inline int _loadVersion = 0;
    static inline bool _isLoading = false;
};
