/*
 * Hashes text with MD5 and returns the digest as hex.
 */
#pragma once

#include "platform/Md5.h"

namespace game::Encryptor {

inline std::string MD5Hash(std::string_view text) { return platform::Md5Hex(text); }

}  // namespace game::Encryptor
