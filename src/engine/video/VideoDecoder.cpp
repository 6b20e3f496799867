/*
 * Takes a Theora stream out of an Ogg file held in memory and decodes it picture by picture. The
 * constructor copies the stream's packets, feeds the leading ones to the header parser and keeps
 * the rest as frames, so the input bytes are not needed afterwards. DecodeNext hands one packet at
 * a time to the decoder, whose state carries over from frame to frame. Picture converts the
 * decoder's current planes to RGB and can be called without moving on.
 */
#include "engine/video/VideoDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using Packet = std::vector<unsigned char>;

// A Theora stream starts with an identification, a comment and a setup header, in that order.
constexpr std::size_t HeaderCount = 3;
constexpr unsigned LargestSide = 4096;
constexpr double MostFramesPerSecond = 120.0;

// A structure of the codec libraries, which is cleared when it goes. All zeroes can be cleared.
template <class State, auto Clear>
struct Owned : State {
    // Value-initialising the base zeroes it. ReadPackets relies on this: without a video stream,
    // `video` is cleared without ever having been initialised.
    Owned() : State() {}
    ~Owned() { Clear(this); }
    // A copy would clear the same buffers a second time.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};

bool BeginsVideo(const ogg_page& page) {
    // The hex escape ends before `t`, which is no hex digit, so this is the byte 0x80 followed by
    // six letters.
    constexpr std::string_view Signature = "\x80theora";
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with(Signature);
}

// The packets of the file's first video stream.
std::vector<Packet> ReadPackets(std::string_view bytes) {
    Owned<ogg_sync_state, ogg_sync_clear> file;
    ogg_sync_init(&file);
    char* buffer = ogg_sync_buffer(&file, std::ssize(bytes));
    if (!buffer) {
        return {};
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    // The whole file is handed over in one go, so when the loop below is told that more data is
    // needed, the file is at its end.
    ogg_sync_wrote(&file, std::ssize(bytes));

    Owned<ogg_stream_state, ogg_stream_clear> video;
    bool hasVideo = false;
    std::vector<Packet> packets;
    ogg_page page;
    // Zero ends the loop. A negative result means bytes were skipped to find the next page; `page`
    // is not filled then, and the loop goes on.
    while (const int found = ogg_sync_pageout(&file, &page)) {
        if (found > 0 && !hasVideo && BeginsVideo(page)) {
            hasVideo = ogg_stream_init(&video, ogg_page_serialno(&page)) == 0;
        }
        // The page that starts the video is fed in here too. Pages of other streams carry another
        // serial number and are refused by ogg_stream_pagein, which is how sound is passed over.
        if (found < 0 || !hasVideo || ogg_stream_pagein(&video, &page) != 0) {
            continue;
        }
        ogg_packet packet;
        // A negative result reports a gap in the data; the packets after it are still collected.
        while (const int taken = ogg_stream_packetout(&video, &packet)) {
            if (taken > 0) {
                // The packet points into the stream's own buffer, which later pages may overwrite,
                // so its bytes are copied.
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        }
    }
    return packets;
}

// Borrows the bytes, which must outlive the result. The header parser wants the first packet
// marked as the stream's beginning, and a granule position of -1 means unknown.
ogg_packet View(Packet& bytes, bool isFirst) {
    ogg_packet packet{};
    packet.packet = bytes.data();
    packet.bytes = std::ssize(bytes);
    packet.b_o_s = isFirst;
    packet.granulepos = -1;
    return packet;
}

// BT.601 with video's narrow range, in 256ths.
Pixel ToRgb(int luma, int blueChroma, int redChroma) {
    // Adding 128 rounds to the nearest whole value, and the clamp catches colours outside the RGB
    // cube.
    const auto channel = [](int value) {
        return static_cast<std::uint8_t>(std::clamp((value + 128) / 256, 0, 255));
    };
    // Luma 16 is black and 235 is white: 298 * 219 = 65,262, which rounds to 255 after the
    // division.
    const int grey = 298 * (luma - 16);
    const int blue = blueChroma - 128;
    const int red = redChroma - 128;
    return {channel(grey + 409 * red), channel(grey - 100 * blue - 208 * red),
            channel(grey + 516 * blue), 255};
}

} // namespace

// Defined here so that the codec's types stay out of the header. Once the constructor has
// succeeded, `frames` is not empty and `nextFrame` is a valid index into it.
struct VideoDecoder::Stream {
    Owned<th_info, th_info_clear> info;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder{nullptr, th_decode_free};
    std::vector<Packet> frames;
    std::size_t nextFrame = 0;
};

VideoDecoder::VideoDecoder(std::string_view oggBytes) : _stream(std::make_unique<Stream>()) {
    std::vector<Packet> packets = ReadPackets(oggBytes);
    // With exactly three packets there would be no picture, and DecodeNext would index and divide
    // by an empty list.
    if (packets.size() <= HeaderCount) {
        throw VideoError("it is no Ogg Theora video");
    }

    th_info& info = _stream->info;
    th_info_init(&info);
    Owned<th_comment, th_comment_clear> comment;
    th_setup_info* setup = nullptr;
    bool areHeadersSound = true;
    for (std::size_t index = 0; areHeadersSound && index < HeaderCount; ++index) {
        ogg_packet header = View(packets[index], index == 0);
        // A positive result means a header was read; zero means picture data came too early, and
        // negative values are errors.
        areHeadersSound = th_decode_headerin(&info, &comment, &setup, &header) > 0;
    }
    // The frame rate is looked at only once the headers have been read. A video at 60 frames per
    // second has 0.0167 s per frame, above the minimum of 0.0083 s.
    if (areHeadersSound && std::max(info.frame_width, info.frame_height) <= LargestSide &&
        FrameSeconds() >= 1.0 / MostFramesPerSecond) {
        _stream->decoder.reset(th_decode_alloc(&info, setup));
    }
    // The setup data has no owner object, so it is freed before the throw below. The decoder does
    // not need it once allocated.
    th_setup_free(setup);
    if (!_stream->decoder) {
        throw VideoError("its headers are damaged, or it is too large or too fast");
    }

    packets.erase(packets.begin(), packets.begin() + HeaderCount);
    _stream->frames = std::move(packets);
}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::FrameSeconds() const {
    return static_cast<double>(_stream->info.fps_denominator) / _stream->info.fps_numerator;
}

int VideoDecoder::FrameCount() const {
    return static_cast<int>(_stream->frames.size());
}

// The first frame stands by itself, so nothing has to be rewound.
void VideoDecoder::DecodeNext() {
    const ogg_packet frame = View(_stream->frames[_stream->nextFrame], false);
    th_decode_packetin(_stream->decoder.get(), &frame, nullptr);
    // With three frames the index runs 0, 1, 2, 0. It moves on whatever the decoder made of the
    // packet.
    _stream->nextFrame = (_stream->nextFrame + 1) % _stream->frames.size();
}

Bitmap VideoDecoder::Picture() const {
    const th_info& info = _stream->info;
    Bitmap picture(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    th_ycbcr_buffer planes{};
    // Fills the planes with pointers into the decoder's memory, without copying. They were zeroed
    // above, so a missing picture shows as null luma data.
    th_decode_ycbcr_out(_stream->decoder.get(), planes);
    const auto& [luma, blue, red] = planes;
    if (!luma.data) {
        return picture;
    }

    // The colour planes may have half as many columns or rows.
    const int columnShift = blue.width < luma.width ? 1 : 0;
    const int rowShift = blue.height < luma.height ? 1 : 0;
    for (int y = 0; y < picture.height; ++y) {
        // The visible picture is a window inside the coded frame. Its offset is added before the
        // shift, so that an odd offset still picks the right colour row: with an offset of 1 and
        // halved rows, y = 1 is luma row 2 and colour row 1.
        const int row = y + static_cast<int>(info.pic_y);
        const unsigned char* lumaRow = luma.data + row * luma.stride;
        const unsigned char* blueRow = blue.data + (row >> rowShift) * blue.stride;
        const unsigned char* redRow = red.data + (row >> rowShift) * red.stride;
        for (int x = 0; x < picture.width; ++x) {
            const int column = x + static_cast<int>(info.pic_x);
            picture.At(x, y) = ToRgb(lumaRow[column], blueRow[column >> columnShift],
                                     redRow[column >> columnShift]);
        }
    }
    return picture;
}

} // namespace engine
