/*
 * Stands between callers and the catalog: it answers with an empty sprite where there is nothing
 * to show, and logs a picture that was asked for and not found. Requests that name no picture
 * return before the catalog is touched.
 */
#include "story/data/StoryVisualResolver.h"

#include "engine/log/Log.h"
#include "engine/values/Text.h"
#include "story/data/StoryVisualCatalogSO.h"

using engine::Log;
using engine::Sprite;

Sprite StoryVisualResolver::GetPortrait(int characterId, std::string_view emotion) {
    // A line without a speaker has character id 0, as SubStoryAssembler makes it, so this is an
    // ordinary case and gets no warning.
    if (characterId <= 0) {
        return {};
    }
    const StoryVisualCatalogSO* catalog = StoryVisualCatalogSO::Data();
    if (!catalog) {
        Log::Warning("[StoryVisualResolver] StoryVisualCatalogSO missing "
                     "(Resources/SO/StoryVisualCatalogSO).");
        return {};
    }
    Sprite portrait = catalog->GetPortrait(characterId, emotion);
    if (!portrait) {
        Log::Warning("[StoryVisualResolver] Missing portrait characterId={0} emotion={1}",
                     characterId, emotion);
    }
    return portrait;
}

Sprite StoryVisualResolver::GetBackground(std::string_view backgroundId) {
    if (engine::IsBlank(backgroundId)) {
        return {};
    }
    const StoryVisualCatalogSO* catalog = StoryVisualCatalogSO::Data();
    if (!catalog) {
        return {};
    }
    Sprite background = catalog->GetBackground(backgroundId);
    if (!background) {
        Log::Warning("[StoryVisualResolver] Missing background id={}", backgroundId);
    }
    return background;
}
