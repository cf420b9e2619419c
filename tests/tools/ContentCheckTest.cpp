#include <gmock/gmock.h>

#include "check/ContentCheck.h"
#include "support/TempFolder.h"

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
        engine::AssetFolders folders = engine::AssetFolders::BesideProgram();
        folders.sources.insert(folders.sources.begin(), overlay.Path());
        EXPECT_THAT(check::FindFaults(folders), testing::Contains(testing::HasSubstr(fault)));
    }
}
