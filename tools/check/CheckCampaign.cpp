/*
 * Finds campaign maps whose walkable floor has the same shape as an earlier map's, however it is
 * moved, mirrored or turned. Three numbered series of maps are created one after another, and the
 * floor of each is reduced to a canonical form that serves as a key in a table shared by the three
 * series. A map whose key is already there is reported together with the file that came first.
 */
#include <map>

#include "check/ContentCheck.h"
#include "core/data/DataManager.h"
#include "engine/navigation/NavMap.h"
#include "engine/tiles/TileMap.h"
#include "gameplay/levels/Level.h"

namespace check {
namespace {

using namespace game;

/// The cells that the player can walk to, as sorted columns and rows.
using Layout = std::vector<std::pair<int, int>>;

Layout LayoutOf(const Level& level) {
    const TileMap& grid = *level.GetObject().GetInChildren<TileMap>();
    Layout layout;
    for (int x = 0; x < grid.Columns(); ++x) {
        for (int y = 0; y < grid.Rows(); ++y) {
            if (level.NavMap().PointIsValid(grid.CellToWorld({x, y}) + TileMap::kCellSize / 2))
                layout.emplace_back(x, y);
        }
    }
    return layout;
}

/// The same for a layout however it is moved, mirrored or turned.
Layout Canonical(Layout layout) {
    std::vector<Layout> views;
    // Views 0 to 3 are quarter turns, the last of which is the original again; view 4 swaps the
    // axes and views 5 to 7 turn that mirror image. Two cells side by side and two in a column
    // both end as (0,0), (0,1). An empty layout has no front(), so it must skip the loop.
    for (int view = 0; view < 8 && !layout.empty(); ++view) {
        for (auto& [x, y] : layout) std::tie(x, y) = view == 4 ? std::pair{y, x} : std::pair{-y, x};
        std::ranges::sort(layout);
        const auto [originX, originY] = layout.front();
        for (auto& [x, y] : layout) std::tie(x, y) = std::pair{x - originX, y - originY};
        views.push_back(layout);
    }
    return views.empty() ? layout : std::ranges::min(views);
}

void CheckCampaign(Report& report) {
    struct Series {
        const char* folder;
        int first, last;
    };
    std::map<Layout, std::string> seen;
    for (const auto& [folder, first, last] : {Series{"Levels", 1, DataManager::MaxLevel},
                                              {"LevelsOld", 21, 30},
                                              {"RescueLevels", 1, DataManager::MaxLevelRescue}}) {
        for (int number = first; number <= last; ++number) {
            const Template map{fmt::format("{}/Level_{}", folder, number)};
            const std::string file = "levels/" + map.Path() + ".tmx";
            if (!report.Expect(map.Exists(), file, "the map is missing")) continue;
            report.Try([&] {
                const Level& level = *map.Create<Level>();
                const auto [earlier, isNew] = seen.emplace(Canonical(LayoutOf(level)), file);
                report.Expect(isNew, file, "its walls are those of " + earlier->second);
                level.SetActive(false);
                level.GetObject().Remove();
            });
        }
    }
}

const Check kCampaign{CheckCampaign};

}  // namespace
}  // namespace check
