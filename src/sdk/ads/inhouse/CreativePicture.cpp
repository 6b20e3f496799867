/*
 * Reads and decodes a creative's file, and touches the image only once the decoding has worked, so
 * a false result leaves the old picture in place.
 */
#include "sdk/ads/inhouse/CreativePicture.h"

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/ui/RawImage.h"

namespace tvk {

bool ShowCreativePicture(const TVKAdsData& creative, engine::RawImage& image) {
    if (!creative.IsAdsAvaiable()) {
        return false;
    }
    try {
        // The file can vanish after the check above, so a failed read is caught too.
        if (auto texture = engine::Texture::FromBytes(engine::Files::Read(creative.GetAdsPath()))) {
            image.SetTexture(std::move(texture));
            return true;
        }
        engine::Log::Error("[AdInhouse] {} is no picture", creative.GetAdsPath());
    } catch (const engine::FileError& error) {
        engine::Log::Error("[AdInhouse] {}", error.what());
    }
    return false;
}

} // namespace tvk
