/*
 * Runs the content checker over the program's assets with one altered file laid over them, and
 * expects the fault that the alteration causes. Each case writes its file to a temporary folder,
 * which FaultsWith puts ahead of the other asset folders. The first test uses small broken files,
 * while the second edits a real level and so depends on the exact text of that level.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "check/ContentCheck.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::string> FaultsWith(const TempFolder& overlay) {
    engine::AssetFolders folders = engine::AssetFolders::BesideProgram();
    // At the front, so that the overlay's file is found before the one with the same path in the
    // program's folders.
    folders.sources.insert(folders.sources.begin(), overlay.Path());
    return check::FindFaults(folders);
}

/// The whole text, with `to` put in place of the first `from`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // When `from` is absent the test fails but the text comes back unchanged, since replacing at
    // npos would throw std::out_of_range.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

TEST(ContentCheck, NamesTheFileOfEachFault) {
    struct Case {
        const char *file, *content, *fault;
    };
    for (const auto& [file, content, fault] : {
             Case{"templates/UI/Broken.xml", "<template>\n<image sprite='none'/></template>", "UI/Broken.xml:2: "},
             {"tables/StageRewards.json", R"({"lsStageReward": []})", "StageRewards.json: level 100 pays nothing"},
             {"tables/Chests.json", "{\"lsChestDatas\": [\n{\"typeChest\": \"Rare\", \"lsRewardChests\": []}]}",
              "Chests.json:2: lsRewardChests has no rows"},
             {"texts/Localization.csv", "KEY,English,Spanish\nlevel,Level {0},Nivel", "level has broken or unequal"},
         }) {
        const TempFolder overlay;
        overlay.Write(file, content);
        EXPECT_THAT(FaultsWith(overlay), testing::Contains(testing::HasSubstr(fault)));
    }
}

TEST(ContentCheck, FindsANarrowGapAndAGuardWhoSeesTheStartOnHisFirstLeg) {
    const std::string file = "levels/Levels/Level_3.tmx";
    std::string level;
    {
        engine::AssetFolders folders = engine::AssetFolders::BesideProgram();
        std::ifstream in(folders.sources.back() + "/" + file);
        level.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A file that cannot be opened gives an empty text, and no replacement below could succeed on
    // that.
    ASSERT_FALSE(level.empty());
    // A wall in the passage on the right leaves one tile of it.
    level = Replaced(level, "194,190,143,0,0,111,132,132,132,127,0,0,", "194,190,143,0,0,111,132,132,132,127,101,0,");
    level = Replaced(level, "194,190,143,0,0,105,137,137,137,135,0,0,", "194,190,143,0,0,105,137,137,137,135,101,0,");
    // A slow guard faces away from the start, and turns towards it on his way to a point beside it.
    level = Replaced(level, R"(rotation="90" x="480" y="1344")", R"(x="736" y="1696")");
    // In units of 64 pixels the guard now stands at 11.5, 26.5 and this new object at 11.5, 28.5,
    // which are the 11, 26 and 11, 28 of the fault expected below.
    level = Replaced(level, "</objectgroup>\n <objectgroup id=\"8\"",
                     "  <object id=\"30\" gid=\"6\" width=\"64\" height=\"64\" x=\"736\" y=\"1824\" />\n"
                     " </objectgroup>\n <objectgroup id=\"8\"");
    const TempFolder overlay;
    overlay.Write(file, level);

    const std::vector<std::string> faults = FaultsWith(overlay);
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr("Level_3.tmx: the gaps at these columns and rows are "
                                                             "narrower than 2 tiles: 11,18 11,19")));
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(
                            "Level_3.tmx: SlowGuard at 11, 26 sees the start on his way to Point at 11, 28")));
}
