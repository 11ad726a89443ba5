/*
 * Converts between WAV files and 16-bit samples by copying bytes straight into and out of structs,
 * whose layout therefore has to match the file's. `load` looks up the format and data chunks
 * separately, checks both and keeps only whole frames. `encodeWav` goes the other way and puts one
 * fixed header before the samples.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace velmora {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied as they lie");

struct ChunkHeader {
    std::array<char, 4> name;
    std::uint32_t size;
};

struct Format {
    static constexpr std::uint16_t kPcm = 1;
    static constexpr std::uint16_t kBits = 16;

    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sample_rate;
    std::uint32_t bytes_per_second;
    std::uint16_t bytes_per_frame;
    std::uint16_t bits;

    // Ensures, among other things, that channels and rate are not zero, so `load` can divide by
    // the channels and `length` by both.
    bool playable() const {
        constexpr std::uint32_t kHighestRate = 192000;
        return encoding == kPcm && bits == kBits && (channels == 1 || channels == 2) &&
               sample_rate > 0 && sample_rate <= kHighestRate;
    }
};

/// Empty if the file has no such chunk, or is cut short before its end.
ByteView chunkOf(ByteView wav, std::string_view name) {
    // Skips the RIFF chunk header of 8 bytes and the 4 bytes of "WAVE".
    constexpr std::size_t kFirstChunk = 12;
    ChunkHeader header;
    for (std::size_t at = kFirstChunk; at + sizeof header <= wav.size();) {
        std::memcpy(&header, &wav[at], sizeof header);
        at += sizeof header;
        // Subtracts from the file's size instead of adding to `at`, so that a huge stated size
        // cannot overflow the sum.
        if (header.size > wav.size() - at) break;
        if (std::ranges::equal(header.name, name)) return wav.subspan(at, header.size);
        // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so 6 are
        // skipped.
        at += header.size + header.size % 2;
    }
    return {};
}

}  // namespace

Asset<AudioClip> AudioClip::load(AssetLibrary& library, std::string_view file) {
    const Bytes wav = library.read(file);
    const ByteView described = chunkOf(wav, "fmt ");
    const ByteView data = chunkOf(wav, "data");
    Format format{};
    // A longer format chunk is fine, as its extra bytes are ignored. A shorter one leaves the
    // zeros, which `playable` refuses.
    if (described.size() >= sizeof format) std::memcpy(&format, described.data(), sizeof format);
    if (!format.playable() || data.size() < format.channels * sizeof(std::int16_t)) {
        throw ContentError(fmt::format("\"{}\" is not a whole WAV file of 16-bit PCM", file));
    }
    auto clip = std::make_shared<AudioClip>();
    clip->sample_rate = static_cast<int>(format.sample_rate);
    clip->channels = format.channels;
    // Dividing and multiplying by the channels drops an incomplete last frame: 10 bytes of stereo
    // are 5 samples, of which 4 are kept. The copy below is sized by the samples for the same
    // reason.
    clip->samples.resize(data.size() / sizeof(std::int16_t) / format.channels * format.channels);
    std::memcpy(clip->samples.data(), data.data(), std::span(clip->samples).size_bytes());
    return clip;
}

float AudioClip::length() const {
    // A second takes rate times channels samples, so 88200 samples of stereo at 44100 last 1
    // second.
    return static_cast<float>(samples.size()) / static_cast<float>(sample_rate * channels);
}

Bytes AudioClip::encodeWav() const {
    struct Header {
        ChunkHeader file;
        std::array<char, 4> kind;
        ChunkHeader format_header;
        Format format;
        ChunkHeader data_header;
    };
    const auto data_size = static_cast<std::uint32_t>(std::span(samples).size_bytes());
    const auto frame_size = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const auto rate = static_cast<std::uint32_t>(sample_rate);
    // The RIFF size leaves out its own 8 bytes. The header has 44, so 100 mono samples give 36 +
    // 200 = 236 in a file of 244 bytes.
    constexpr std::uint32_t kCountedHeader = sizeof(Header) - sizeof(ChunkHeader);
    const Header header{{{'R', 'I', 'F', 'F'}, kCountedHeader + data_size},
                        {'W', 'A', 'V', 'E'},
                        {{'f', 'm', 't', ' '}, sizeof(Format)},
                        {Format::kPcm, static_cast<std::uint16_t>(channels), rate,
                         rate * frame_size, frame_size, Format::kBits},
                        {{'d', 'a', 't', 'a'}, data_size}};
    Bytes wav(sizeof header + data_size);
    std::memcpy(wav.data(), &header, sizeof header);
    // Without samples, `wav` ends at the header and the index would be out of range.
    if (data_size > 0) std::memcpy(&wav[sizeof header], samples.data(), data_size);
    return wav;
}

}  // namespace velmora
