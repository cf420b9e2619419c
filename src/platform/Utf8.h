#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Each byte that is no part of a well-formed sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace platform
