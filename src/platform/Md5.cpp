/*
 * Hashes in one call into a buffer with room for 32 digits and a terminator.
 */
#include "platform/Md5.h"

#include <cstdint>

#include <md5.h>

namespace platform {

std::string Md5Hex(std::string_view text) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits);
}

}  // namespace platform
