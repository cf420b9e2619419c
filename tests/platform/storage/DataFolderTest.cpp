/*
 * Checks that a data folder is created with its missing parents, is held by one owner until that
 * owner is destroyed, and refuses a place where it cannot write.
 */
#include <gmock/gmock.h>

#include "platform/StartupError.h"
#include "platform/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, BelongsToOneGameAtATime) {
    const TempFolder temp;
    const auto open = [&] { return DataFolder(temp.PathOf("not/there/yet")); };
    {
        const DataFolder first = open();
        EXPECT_THAT([&] { open(); }, ThrowsMessage<StartupError>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(open());
}

TEST(DataFolder, RefusesAPlaceThatCannotBeWritten) {
    const TempFolder temp;
    temp.Write("file", "");
    // A file stands where the folder should be, then where its parent should be; /proc exists but
    // takes no new files, even from root.
    for (const std::string& path : {temp.PathOf("file"), temp.PathOf("file/below"), std::string("/proc")}) {
        EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<StartupError>(HasSubstr(path + " cannot be written")));
    }
}

}  // namespace
}  // namespace platform
