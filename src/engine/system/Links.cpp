/*
 * Checks a link's parsed scheme, hands the link to the desktop through SDL and records it in a
 * list that lasts as long as the process.
 */
#include "engine/system/Links.h"

#include "engine/log/Log.h"
#include "engine/net/Url.h"
#include "engine/system/Device.h"

#include <SDL.h>

namespace engine {
namespace {

std::vector<std::string> opened;

bool IsOpenable(const std::string& link) {
    const auto url = Url::Parse(link);
    return url && (url->scheme == "https" || url->scheme == "http" || url->scheme == "market");
}

} // namespace

bool Links::Open(const std::string& link) {
    if (!IsOpenable(link)) {
        Log::Warning("[Links] Not a web or store link: \"{}\"", link);
        return false;
    }
    // A headless run skips SDL and goes on to record the link. A link that SDL fails to open is
    // not recorded.
    if (!Device::IsHeadless() && SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("[Links] Cannot open {}: {}", link, SDL_GetError());
        return false;
    }
    opened.push_back(link);
    return true;
}

const std::vector<std::string>& Links::Opened() {
    return opened;
}

} // namespace engine
