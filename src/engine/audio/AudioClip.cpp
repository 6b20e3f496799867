/*
 * Loads a clip and measures its length from the headers of the file's pages. MeasureSeconds finds
 * the sample rate, then walks the file with TakePage until no whole page is left; a file that is
 * not used up by then is refused.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view PageMark = "OggS";
constexpr std::size_t PageSampleCountOffset = 6;
constexpr std::size_t PageHeaderSize = 27;
constexpr std::string_view VorbisMark = "\x01vorbis";
constexpr std::size_t VorbisSampleRateOffset = 12;

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8U | static_cast<unsigned char>(*byte);
    }
    return value;
}

// Takes the first page off the file, and gives its header. Empty when no whole page is there.
std::string_view TakePage(std::string_view& file) {
    if (file.size() < PageHeaderSize || !file.starts_with(PageMark)) {
        return {};
    }
    const std::string_view header = file.substr(0, PageHeaderSize);
    const std::size_t segmentCount = static_cast<unsigned char>(header.back());
    // The header's last byte counts the segments, whose sizes follow it, one byte each. Two
    // segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
    std::size_t size = PageHeaderSize + segmentCount;
    for (const char segmentSize : file.substr(PageHeaderSize, segmentCount)) {
        size += static_cast<unsigned char>(segmentSize);
    }
    // A page cut short leaves the file as it was, which MeasureSeconds takes as a sign of damage.
    if (size > file.size()) {
        return {};
    }
    file.remove_prefix(size);
    return header;
}

// The last page says how many samples have gone by, so nothing needs decoding.
float MeasureSeconds(std::string_view name, std::string_view file) {
    const std::size_t vorbis = file.find(VorbisMark);
    const bool isVorbis = vorbis != file.npos && vorbis + VorbisSampleRateOffset < file.size();
    const std::uint64_t rate =
        isVorbis ? LittleEndian(file.substr(vorbis + VorbisSampleRateOffset, 4)) : 0;
    std::uint64_t samples = 0;
    for (auto header = TakePage(file); !header.empty(); header = TakePage(file)) {
        samples = LittleEndian(header.substr(PageSampleCountOffset, 8));
    }
    if (rate == 0 || !file.empty()) {
        throw AssetError("'" + std::string(name) + "' is not a whole Ogg Vorbis file");
    }
    // 441000 samples at a rate of 44100 give 10 seconds; a rate of 0 has thrown above.
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

} // namespace

AudioClipPtr AudioClip::Load(std::string_view address) {
    return Assets::Load<AudioClip>(std::string(address) + ".ogg");
}

std::shared_ptr<AudioClip> AudioClip::FromAsset(const AssetFile& file) {
    return std::make_shared<AudioClip>(file);
}

// Members are set in the order of their declaration, so _name is ready when MeasureSeconds wants
// it for its error.
AudioClip::AudioClip(const AssetFile& file)
    : _name(file.Name()), _path(Assets::Locate(file.address).value_or("")),
      _seconds(MeasureSeconds(_name, file.bytes)) {}

} // namespace engine
