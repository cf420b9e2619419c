/*
 * Finds two fields by searching the bytes instead of walking the pages, and divides the last
 * page's sample position by the rate: 88200 at 44100 Hz is 2 seconds.
 */
#include "platform/audio/OggLength.h"

#include <cstdint>

namespace platform {
namespace {

using namespace std::string_view_literals;

/// The little-endian field at `offset` from `start`; 0 when it is not all there.
std::uint64_t Field(std::string_view bytes, std::size_t start, std::size_t offset, std::size_t size) {
    if (start == std::string_view::npos || start + offset + size > bytes.size()) return 0;
    std::uint64_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[start + offset + size]);
    return value;
}

}  // namespace

std::optional<double> OggLength(std::string_view bytes) {
    // The mark takes 7 bytes, the version 4 and the channel count 1, so the rate starts at 12.
    const std::uint64_t rate = Field(bytes, bytes.find("\1vorbis"), 12, 4);
    // Without the suffix the pattern would end before its zero byte.
    const std::uint64_t samples = Field(bytes, bytes.rfind("OggS\0"sv), 6, 8);
    if (rate == 0 || samples == 0) return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace platform
