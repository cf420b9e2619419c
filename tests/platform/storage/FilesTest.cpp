/*
 * Checks that neither a replacement nor an append leaves a trace when the disk is too full, since
 * the exact comparison would also show half an append.
 */
#include <gtest/gtest.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(Files, AWriteThatDoesNotFitLeavesTheFileAsItWas) {
    const TempFolder temp;
    const std::string path = DataFolder(temp.Path()).PathOf("file");
    temp.Write("file", "old");

    const FullDisk disk(5);
    EXPECT_FALSE(WriteFileAtomically(path, "much longer"));
    EXPECT_FALSE(AppendToFile(path, "much longer"));
    EXPECT_EQ(ReadFile(path), "old");
}

}  // namespace
}  // namespace platform
