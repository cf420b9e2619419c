#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The seconds that an Ogg Vorbis file lasts, from its first and last page alone. None for any other bytes.
std::optional<double> OggLength(std::string_view bytes);

}  // namespace platform
