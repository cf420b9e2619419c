#include <set>

#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "engine/navigation/NavMap.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TileCollider.h"
#include "engine/tiles/TileMap.h"
#include "engine/tiles/TiledFile.h"
#include "gameplay/bosses/Boss3.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/DropItem.h"

namespace check {
namespace {

using namespace game;

/// One level, standing in the scene but not started.
class LevelCheck {
public:
    LevelCheck(Report& report, std::string file, const Level& level)
        : report(report),
          file(std::move(file)),
          level(level),
          root(level.GetObject()),
          start(level.posStart->Position()) {}

    void Run() {
        const Ref<TileCollider> walls = root.GetInChildren<TileCollider>();
        if (!Expect(static_cast<bool>(walls), "there are no walls")) return;
        CheckLimits();
        CheckContents();
        const bool canEnter = level.NavMap().Graph().CanWalk(start - Vec2{0, 1}, start);
        if (!Expect(canEnter, "the start, and the unit below it, must be walkable")) return;
        Expect(IsClosed(*walls->GetObject().Get<TileMap>()), "the play area is open beyond the limits");
        CheckReach();
        for (const auto& boss : root.GetAllInChildren<Boss>()) CheckBoss(*boss);
        CheckStartIsUnseen({walls->GetObject().layer});
    }

private:
    bool Expect(bool isWell, const std::string& problem) { return report.Expect(isWell, file, problem); }

    /// By its column and row in Tiled.
    std::string Describe(const Object& object) const {
        const Vec2 cell = object.Position() / TileMap::kCellSize;
        const float rows = static_cast<float>(root.GetInChildren<TileMap>()->Rows());
        return fmt::format("{} at {}, {}", object.name, std::floor(cell.x), std::floor(rows - cell.y));
    }

    void CheckLimits() {
        const Vec2 tiles = level.Limits().Size() / TileMap::kCellSize;
        Expect(tiles.x >= 12 && tiles.y >= 21,
               "the limits must span 12 by 21 tiles, in the order left, right, up, down");
        const Rect scenery = level.Limits().Grown(2 * TileMap::kCellSize);
        Expect(root.GetInChildren<TileMap>()->Bounds().Intersection(scenery) == scenery,
               "the scenery must go on for 2 tiles beyond the limits");
    }

    void CheckContents() {
        const bool isRescue = file.starts_with("levels/RescueLevels/");
        Expect(level.IsRescueHostage() == isRescue, "the Rescue levels, and no others, must be of type RescueHostage");
        Expect(isRescue || root.GetInChildren<EnemyController>(), "there is nobody to beat");
        Expect(!level.PosEnemys().empty(), "there is no patrol point");
    }

    bool IsClosed(const TileMap& walls) const {
        std::vector<Cell> frontier{Cell(start / TileMap::kCellSize)};
        std::set<std::pair<int, int>> seen;
        while (!frontier.empty()) {
            const Cell cell = frontier.back();
            frontier.pop_back();
            if (walls.HasTile(cell) || !seen.emplace(cell.x, cell.y).second) continue;
            if (!level.Limits().Contains(walls.CellToWorld(cell) + TileMap::kCellSize / 2)) return false;
            for (const Cell& step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) frontier.push_back(cell + step);
        }
        return true;
    }

    void CheckReach() {
        std::vector<Object*> targets = level.PosEnemys();
        for (const auto& enemy : root.GetAllInChildren<EnemyController>()) targets.push_back(&enemy->GetObject());
        for (const auto& spot : root.GetAllInChildren<DropItem>()) targets.push_back(&spot->GetObject());
        if (const Object* spots = root.Find("Hostages")) std::ranges::copy(spots->Children(), back_inserter(targets));
        for (const Object* target : targets) {
            const bool isReachable = !level.NavMap().Graph().FindPath(start, target->Position()).empty();
            Expect(isReachable, Describe(*target) + " cannot be reached");
        }
    }

    void CheckBoss(const Boss& boss) {
        const DataBossModle* row = Tables().dataEnemy->GetBoss(boss.bossId);
        if (!Expect(row && row->health > 0, "the boss has no health in tables/Enemies.json")) return;
        Expect(static_cast<float>(boss.lstMovePos.size()) >= row->health - 1,
               fmt::format("BossPaths needs {} paths, one for every hit but the last", row->health - 1));
        const auto isReachable = [this](Vec2 point) {
            return level.NavMap().PointIsValid(point) && !level.NavMap().Graph().FindPath(start, point).empty();
        };
        for (int number = 1; const PosMoveBoss& path : boss.lstMovePos) {
            Expect(!path.posMove.empty() && std::ranges::all_of(path.posMove, isReachable),
                   fmt::format("boss path {} cannot be walked", number++));
        }
        Expect(!boss.GetObject().Get<Boss3>() || level.PosEnemys().size() >= Boss3::kBombsPerSalvo,
               "the third boss needs five patrol points to bomb");
    }

    void CheckStartIsUnseen(LayerMask walls) {
        for (const auto& watcher : root.GetAllInChildren<Watcher>()) {
            const LightCone& light = *watcher->dynamicLight;
            const Vec2 eye = light.GetObject().Position();
            const auto sees = [&](Vec2 point) {
                return Distance(eye, point) <= light.LightRadius &&
                       AngleBetween(light.GetObject().Up(), point - eye) <= light.RangeAngle / 2 &&
                       !Physics::Raycast(eye, point - eye, Distance(eye, point), walls);
            };
            Expect(!sees(start) && !sees(start - Vec2{0, 1}), Describe(watcher->GetObject()) + " sees the start");
        }
    }

    Report& report;
    const std::string file;
    const Level& level;
    Object& root;
    const Vec2 start;
};

std::string IdeaOf(const std::string& file) {
    for (const Element& property : TiledFile::Properties(Element::Read(file))) {
        const Attribute* name = property.Find("name");
        const Attribute* value = property.Find("value");
        if (name && name->value == "idea") return value ? value->value : property.text;
    }
    return {};
}

void CheckLevels(Report& report) {
    std::set<std::string> ideas;
    for (const std::string& name : Assets::Instance().List("levels", ".tmx")) {
        const std::string file = "levels/" + name + ".tmx";
        report.Try([&] {
            const std::string idea = IdeaOf(file);
            report.Expect(!idea.empty() && ideas.insert(idea).second, file, "the map needs an idea of its own");

            const Ref<Object> map = Template{name}.Create();
            if (const Ref<Level> level = map->Get<Level>()) {
                LevelCheck{report, file, *level}.Run();
            } else {
                report.Expect(name.starts_with("Tutorial/"), file, "the map's template must be Gameplay/Level");
            }
            map->SetActive(false);
            map->Remove();
        });
    }
}

const Check kLevels{CheckLevels};

}  // namespace
}  // namespace check
