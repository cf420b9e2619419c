/*
 * Creates each map under levels/ and tests whether it can be played: its size and contents, the
 * width of its gaps, what can be reached, the bosses' paths, and whether a watcher sees the player
 * come in. A map needs an idea that no earlier map has used, and those with a Level go through
 * LevelCheck::Run. Run stops early when walls, a walkable start or a closed play area are missing,
 * because the later steps build on them. Guards are not run by the game here; their walk and their
 * sweep are simulated in small time steps.
 */
#include <set>

#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "engine/navigation/NavMap.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TileCollider.h"
#include "engine/tiles/TileMap.h"
#include "engine/tiles/TiledFile.h"
#include "gameplay/bosses/Boss3.h"
#include "gameplay/enemies/CameraObject.h"
#include "gameplay/enemies/DogEnemy.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/DropItem.h"

namespace check {
namespace {

using namespace game;

/// Nobody may see the start for this long: the player's entrance, and a moment to look round.
constexpr float kEntranceSeconds = 3;
/// Units a second, at a walk. A slow guard walks at half of it.
constexpr float kGuardSpeed = 0.7f;
constexpr int kSlowGuard = 1;
constexpr float kGuardTurnSpeed = 200;

/// One level, standing in the scene but not started.
class LevelCheck {
public:
    // The report, the level and its root are held by reference and must outlive this object. The
    // start is copied, since nearly every step measures from it.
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
        // The player comes in from one unit below the start, so the whole stretch has to be
        // walkable and not just its end. SeesTheEntrance tests the same stretch.
        const bool canEnter = level.NavMap().Graph().CanWalk(start - Vec2{0, 1}, start);
        if (!Expect(canEnter, "the start, and the unit below it, must be walkable")) return;
        const TileMap& tiles = *walls->GetObject().Get<TileMap>();
        const Floor floor = FloorFromStart(tiles);
        if (!Expect(!floor.isOpen, "the play area is open beyond the limits")) return;
        CheckCorridors(tiles, floor.cells);
        CheckReach();
        for (const auto& boss : root.GetAllInChildren<Boss>()) CheckBoss(*boss);
        // The mask holds nothing but the layer of the walls, so other colliders do not block a
        // view.
        CheckStartIsUnseen({walls->GetObject().layer});
    }

private:
    bool Expect(bool isWell, const std::string& problem) { return report.Expect(isWell, file, problem); }

    /// By its column and row in Tiled.
    std::string Describe(const Object& object) const {
        const Vec2 cell = object.Position() / TileMap::kCellSize;
        const float rows = static_cast<float>(root.GetInChildren<TileMap>()->Rows());
        // World rows count up from the bottom, Tiled's count down from the top. In a map of 30
        // rows, an object 4.5 cells up is in row 25, as 30 - 4.5 = 25.5 is rounded down.
        return fmt::format("{} at {}, {}", object.name, std::floor(cell.x), std::floor(rows - cell.y));
    }

    void CheckLimits() {
        const Vec2 tiles = level.Limits().Size() / TileMap::kCellSize;
        Expect(tiles.x >= 12 && tiles.y >= 21,
               "the limits must span 12 by 21 tiles, in the order left, right, up, down");
        const Rect scenery = level.Limits().Grown(2 * TileMap::kCellSize);
        // The intersection equals the scenery exactly when the tile map covers it completely; a
        // shortfall on one side is enough to make them differ.
        Expect(root.GetInChildren<TileMap>()->Bounds().Intersection(scenery) == scenery,
               "the scenery must go on for 2 tiles beyond the limits");
    }

    void CheckContents() {
        const bool isRescue = file.starts_with("levels/RescueLevels/");
        Expect(level.IsRescueHostage() == isRescue, "the Rescue levels, and no others, must be of type RescueHostage");
        Expect(isRescue || root.GetInChildren<EnemyController>(), "there is nobody to beat");
        Expect(!level.PosEnemys().empty(), "there is no patrol point");
    }

    /// The floor cells inside the limits that can be reached from the start, and whether any lies beyond them.
    struct Floor {
        std::vector<Cell> cells;
        bool isOpen = false;
    };
    Floor FloorFromStart(const TileMap& walls) const {
        Floor floor;
        std::vector<Cell> frontier{Cell(start / TileMap::kCellSize)};
        std::set<std::pair<int, int>> seen;
        // A flood fill over the four direct neighbours, with the vector used as a stack. Cells may
        // be pushed several times, and `seen` drops the repeats.
        while (!frontier.empty()) {
            const Cell cell = frontier.back();
            frontier.pop_back();
            if (walls.HasTile(cell) || !seen.emplace(cell.x, cell.y).second) continue;
            if (!level.Limits().Contains(walls.CellToWorld(cell) + TileMap::kCellSize / 2)) {
                // The fill records the leak but does not spread from here. Without this stop it
                // would run on without end, because outside the map there need be no tile to halt
                // it.
                floor.isOpen = true;
                continue;
            }
            floor.cells.push_back(cell);
            for (const Cell& step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) frontier.push_back(cell + step);
        }
        return floor;
    }

    /// Every floor cell lies in a square of 2 by 2 floor cells, so that no gap is narrower than 2 tiles; a doorway of 2
    /// passes.
    void CheckCorridors(const TileMap& walls, const std::vector<Cell>& floor) {
        const auto isOpenSquare = [&](Cell corner) {
            return !walls.HasTile(corner) && !walls.HasTile(corner + Cell{1, 0}) &&
                   !walls.HasTile(corner + Cell{0, 1}) && !walls.HasTile(corner + Cell{1, 1});
        };
        std::vector<Cell> narrow;
        for (const Cell& cell : floor) {
            // The four squares of 2 by 2 that contain the cell have their low corners at the cell,
            // to its left, below it, and at both. For cell 5,5 these are 5,5, 4,5, 5,4 and 4,4.
            // One free square is enough, so a cell beside a wall passes while a passage one tile
            // wide does not.
            const bool isWide = isOpenSquare(cell) || isOpenSquare(cell - Cell{1, 0}) ||
                                isOpenSquare(cell - Cell{0, 1}) || isOpenSquare(cell - Cell{1, 1});
            if (!isWide) narrow.push_back(cell);
        }
        // Top row first and then from left to right, as the map is read in Tiled. The row printed
        // below is flipped in the same way: in 30 rows, y = 29 becomes row 0.
        std::ranges::sort(narrow, {}, [&](Cell cell) { return std::pair{-cell.y, cell.x}; });
        std::string cells;
        for (const Cell& cell : narrow) cells += fmt::format(" {},{}", cell.x, walls.Rows() - 1 - cell.y);
        Expect(narrow.empty(), "the gaps at these columns and rows are narrower than 2 tiles:" + cells);
    }

    void CheckReach() {
        std::vector<Object*> targets = level.PosEnemys();
        for (const auto& enemy : root.GetAllInChildren<EnemyController>()) targets.push_back(&enemy->GetObject());
        for (const auto& spot : root.GetAllInChildren<DropItem>()) targets.push_back(&spot->GetObject());
        // The Hostages object is optional; where it exists, its direct children are the targets.
        if (const Object* spots = root.Find("Hostages")) std::ranges::copy(spots->Children(), back_inserter(targets));
        for (const Object* target : targets) {
            const bool isReachable = !level.NavMap().Graph().FindPath(start, target->Position()).empty();
            Expect(isReachable, Describe(*target) + " cannot be reached");
        }
    }

    void CheckBoss(const Boss& boss) {
        const DataBossModle* row = Tables().dataEnemy->GetBoss(boss.bossId);
        if (!Expect(row && row->health > 0, "the boss has no health in tables/Enemies.json")) return;
        // The boss moves on after a hit, except after the last one. With a health of 4 it needs at
        // least 3 paths; spare paths are accepted.
        Expect(static_cast<float>(boss.lstMovePos.size()) >= row->health - 1,
               fmt::format("BossPaths needs {} paths, one for every hit but the last", row->health - 1));
        const auto isReachable = [this](Vec2 point) {
            return level.NavMap().PointIsValid(point) && !level.NavMap().Graph().FindPath(start, point).empty();
        };
        for (int number = 1; const PosMoveBoss& path : boss.lstMovePos) {
            // all_of is true for an empty list, so a path without points has to be refused
            // separately. `number++` runs for passing paths too, which keeps the reported number
            // equal to the position in the list, from 1.
            Expect(!path.posMove.empty() && std::ranges::all_of(path.posMove, isReachable),
                   fmt::format("boss path {} cannot be walked", number++));
        }
        Expect(!boss.GetObject().Get<Boss3>() || level.PosEnemys().size() >= Boss3::kBombsPerSalvo,
               "the third boss needs five patrol points to bomb");
    }

    /// Whether someone whose light is `light`, with its eye at `eye` and facing `rotation`, notices the player on his
    /// way in.
    bool SeesTheEntrance(const LightCone& light, Vec2 eye, float rotation, float margin, LayerMask walls) const {
        const auto sees = [&](Vec2 point) {
            const float distance = Distance(eye, point);
            // A margin above zero marks a watcher that also notices what is close, whatever its
            // direction and even through a wall, so this comes before the test of angle and walls.
            // With a radius of 6 that reaches 2 units. The margin also widens the cone to either
            // side: a RangeAngle of 90 and a margin of 10 cover 55 degrees off the middle.
            if (margin > 0 && distance <= light.LightRadius / 3) return true;
            return distance <= light.LightRadius &&
                   AngleBetween(Facing(rotation), point - eye) <= light.RangeAngle / 2 + margin &&
                   !Physics::Raycast(eye, point - eye, distance, walls);
        };
        return sees(start) || sees(start - Vec2{0, 0.5f}) || sees(start - Vec2{0, 1});
    }

    /// During the entrance nobody sees the start: a guard walking to any patrol point, with its light turning as it
    /// goes, a camera turning to its first side, a boss or a dog where he stands.
    void CheckStartIsUnseen(LayerMask walls) {
        for (const auto& watcher : root.GetAllInChildren<Watcher>()) {
            const LightCone& light = *watcher->dynamicLight;
            const float rotation = light.GetObject().Rotation();
            const Vec2 eye = light.GetObject().Position();
            if (watcher->GetObject().Get<CameraObject>()) {
                bool isSeen = false;
                // Samples the turn every 5 degrees, starting from the rotation in the map. The
                // margin is 0, so a camera has no close range and no widened cone.
                for (float turn = 0; turn <= CameraObject::kSweepAngle && !isSeen; turn += 5) {
                    isSeen = SeesTheEntrance(light, eye, rotation + turn, 0, walls);
                }
                Expect(!isSeen, Describe(watcher->GetObject()) + " sees the start as it turns");
                continue;
            }
            const auto* guard = watcher->GetObject().Get<EnemyController>().Get();
            if (!guard || guard->isBoss || watcher->GetObject().Get<DogEnemy>()) {
                // Bosses and dogs get the sight margin of an EnemyController. A watcher that has
                // no such component is judged by its plain light.
                Expect(!SeesTheEntrance(light, eye, rotation, guard ? EnemyController::kSightMargin : 0, walls),
                       Describe(watcher->GetObject()) + " sees the start");
                continue;
            }
            // The points that a guard's route takes, as the game gathers them.
            for (const auto& point : level.parPoints->GetAllInChildren<PointEnemy>()) {
                // The route that the guard will take is not known here, so each point is tried as
                // his first goal. The first one that fails ends the search, which gives one report
                // for a guard.
                if (WalksInSight(*guard, *point, walls)) {
                    Expect(false, Describe(guard->GetObject()) + " sees the start on his way to " +
                                      Describe(point->GetObject()));
                    break;
                }
            }
        }
    }

    /// Follows the guard through the entrance, as his agent walks and turns him, and as he sweeps at a checkpoint.
    bool WalksInSight(const EnemyController& guard, const PointEnemy& point, LayerMask walls) const {
        const Object& body = guard.GetObject();
        const LightCone& light = *guard.dynamicLight;
        // Undoes the body's rotation to get the eye's place in the guard's own frame. `sees` can
        // then turn it by whatever rotation the simulation has reached; a world offset would leave
        // the eye behind when he turns.
        const Vec2 eyeOffset = Rotated(light.GetObject().Position() - body.Position(), -body.Rotation());
        const float speed = guard.ID_Enemy == kSlowGuard ? kGuardSpeed / 2 : kGuardSpeed;
        const auto sees = [&](Vec2 place, float rotation) {
            return SeesTheEntrance(light, place + Rotated(eyeOffset, rotation), rotation, EnemyController::kSightMargin,
                                   walls);
        };

        Vec2 place = level.NavMap().Graph().OutOfMargin(body.Position()).value_or(body.Position());
        std::vector<Vec2> path = level.NavMap().Graph().FindPath(place, point.GetObject().Position());
        float rotation = body.Rotation();
        constexpr float kStep = 1.f / 30;
        float time = 0;
        // The guard may see the start before his first step, and the loop below tests after
        // moving.
        if (sees(place, rotation)) return true;
        for (; time < kEntranceSeconds && !path.empty(); time += kStep) {
            // One step covers about 0.023 units, so three seconds take a normal guard about 2.1
            // units along his path and a slow one half as far.
            float stride = speed * kStep;
            std::optional<float> heading;
            // A step can finish several short legs: with 0.023 to go and a corner 0.01 away, he
            // reaches the corner and spends the remaining 0.013 on the next leg. A leg longer than
            // the stride makes the stride negative, which ends the loop.
            while (stride > 0 && !path.empty()) {
                const Vec2 leg = path.front() - place;
                // A leg of almost no length has no direction, so the heading of the leg before it
                // stays.
                if (Length(leg) > 1e-4f) heading = Heading(leg);
                if (Length(leg) > stride) {
                    place += Normalized(leg) * stride;
                } else {
                    place = path.front();
                    path.erase(path.begin());
                }
                stride -= Length(leg);
            }
            // He turns the shorter way round by at most 200 / 30, about 6.7 degrees, in a step,
            // while walking on at full speed. A corner of 90 degrees takes 14 steps, during which
            // his light still points partly along the old leg.
            if (heading) rotation += MoveTowards(0, DeltaAngle(rotation, *heading), kGuardTurnSpeed * kStep);
            if (sees(place, rotation)) return true;
        }
        if (point._typePoint == TypePoint::Normal) return false;
        // The sweep: a turn to its first end in 1.5 seconds, and then to its other end in 4.
        const bool isSpan = point.fromAngle != point.toAngle;
        // Equal angles mean that no span was set, and the sweep then goes from 60 to -60. The
        // angles are rotations in the world, not offsets from the direction in which he arrived.
        const float from = static_cast<float>(isSpan ? point.fromAngle : 60);
        const float to = static_cast<float>(isSpan ? point.toAngle : -60);
        // Both turns draw on the time that the walk has left. After a walk of 1 second the first
        // turn ends at 2.5, and just the first eighth of the second one is tested. If the walk
        // used up the entrance, neither loop runs.
        for (const auto& [target, seconds] : {std::pair{from, 1.5f}, {to, 4.f}}) {
            const float first = rotation;
            for (float t = 0; t < seconds && time < kEntranceSeconds; t += kStep, time += kStep) {
                if (sees(place, LerpAngle(first, target, t / seconds))) return true;
            }
            // The samples stop short of the end, so the next turn has to start from the exact
            // target.
            rotation = target;
        }
        return false;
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
        // Tiled writes a short value as an attribute and one with several lines as the element's
        // text, so both places are read. A map without the property gives an empty string, which
        // CheckLevels reports.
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
            // The set lives across the maps, so insert fails for the second map with the same
            // idea. The file is read before the map is created, so the idea is judged even when
            // creation fails.
            report.Expect(!idea.empty() && ideas.insert(idea).second, file, "the map needs an idea of its own");

            const Ref<Object> map = Template{name}.Create();
            if (const Ref<Level> level = map->Get<Level>()) {
                LevelCheck{report, file, *level}.Run();
            } else {
                // Tutorial maps may do without a Level; one that has it is checked like the
                // others.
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
