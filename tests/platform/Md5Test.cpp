/*
 * Pins Md5Hex to the known lowercase digests of the empty string and "abc".
 */
#include <gtest/gtest.h>

#include "platform/Md5.h"

namespace platform {
namespace {

TEST(Md5, GivesThePublishedDigests) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace platform
