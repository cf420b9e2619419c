/*
 * Writes small tile maps and tilesets into the engine's folder, creates them as templates and
 * checks the objects, cells, pixels or error messages that come out. The fixture's Load wraps a
 * piece of content in a map with two tilesets. Expected positions rest on one scale: a cell of 64
 * map pixels is half a unit, and y runs up from the bottom of the map, while the map file counts
 * it down from the top. The drawing tests capture the view and read colours at such positions.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "engine/tiles/TileMap.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// This grid is 1.5 by 1 units, so a map pixel (x, y) lies at (x / 128, 1 - y / 128).
constexpr auto kGrid = R"(orientation="orthogonal" width="3" height="2" tilewidth="64" tileheight="64")";

class TiledMap : public testing::Test {
protected:
    /// Tile 1 is a flag of 2 by 1 cells, tile 3 a typed one, and tile 11 a flag with an offset.
    TiledMap() {
        // A cell holds firstgid plus the tile's id. With the firstgid of 1 in Load, ids 0 and 2
        // become tiles 1 and 3, and the gap at 2 serves as a missing tile below.
        app.folder.Write("assets/tilesets/plain.tsx", R"(<tileset>
            <tile id="0"><image source="../art/test/flag.svg"/></tile>
            <tile id="2" type="Things/Guard"><image source="../art/test/flag.svg"/>
              <properties><property name="number" value="4"/><property name="tag" value="Enemy"/></properties>
            </tile></tileset>)");
        // The offset counts y downwards: -64 and 32 pixels move a tile by -0.5 and -0.25 units.
        app.folder.Write("assets/tilesets/shifted.tsx", R"(<tileset><tileoffset x="-64" y="32"/>
            <tile id="0"><image source="../art/test/flag.svg"/></tile></tileset>)");
        app.folder.Write("assets/templates/Things/Guard.xml", "<template><probe/></template>");
    }

    /// The content begins on line 3.
    Object& Load(const std::string& content, const std::string& grid = kGrid) {
        // A new number for each call keeps the maps of one test apart. The first is Level_1, a
        // name that a test checks.
        const std::string path = fmt::format("Levels/Level_{}", ++loads);
        app.folder.Write("assets/levels/" + path + ".tmx",
                         "<map " + grid +
                             R"(>
            <tileset firstgid="1" source="../../tilesets/plain.tsx"/>)"
                             R"(<tileset firstgid="11" source="../../tilesets/shifted.tsx"/>)"
                             "\n" +
                             content + "</map>");
        EXPECT_TRUE(Template{path}.Exists());
        return *Template{path}.Create();
    }

    // Cells are listed row by row from the top: in the grid of 3 by 2 the fourth is the lower left
    // one.
    static std::string Layer(const std::string& cells) {
        return R"(<layer name="walls"><data encoding="csv">)" + cells + "</data></layer>";
    }

    // Members are built before the constructor's body runs, so app.folder is ready for the files
    // written there.
    TestEngine app;
    int loads = 0;
};

// A failure is reported at the line of this helper, not of its caller, so the message carries the
// object's name and place.
void ExpectAt(const Object& object, Vec2 position) {
    EXPECT_LT(Distance(object.Position(), position), 1e-5f)
        << object.name << " is at " << object.Position().x << " " << object.Position().y;
}

TEST_F(TiledMap, TheMapAndItsLayersIncludeTheirTemplates) {
    Object& level = Load(R"(
        <properties><property name="template" value="Things/Guard"/><property name="number" type="int" value="7"/>
          <property name="idea" value="Two rooms"/></properties>
        <layer name="walls" offsetx="128" offsety="-64" opacity="0.5" visible="0">
          <properties><property name="template" value="Things/Guard"/><property name="order" value="3"/></properties>
          <data encoding="csv">1,1,0,
                               1,1,11</data></layer>
        <objectgroup name="notes" visible="0"/>)");

    EXPECT_EQ(level.name, "Level_1");
    // The map's property overrides the number of the included probe; "idea", which names nothing
    // there, is no error.
    EXPECT_EQ(level.Get<Probe>()->number, 7);
    const Object& walls = level.Child(0);
    // A hidden layer remains an active object with only its TileMap disabled, so its probe lives
    // on; a hidden object group is inactive as a whole.
    EXPECT_TRUE(walls.name == "walls" && walls.Get<Probe>() && walls.order == 3 && walls.IsActive());
    EXPECT_EQ(walls.Get<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(level.Child(1).IsActive());

    const TileMap& tiles = *walls.Get<TileMap>();
    EXPECT_FALSE(tiles.IsEnabled());
    // Cells count from the lower left, so {2, 0} is the last entry of the data, tile 11, and {2,
    // 1} is the 0 that ends the upper row. Cells outside the grid simply hold no tile.
    EXPECT_EQ(tiles.GetTile({2, 0}), Sprite{"test/flag"});
    EXPECT_FALSE(tiles.HasTile({2, 1}) || tiles.HasTile({3, 1}) || tiles.HasTile({-1, 0}));
    // The layer's offset of 128 and -64 pixels is 1 unit right and 0.5 up. The grid of 1.5 by 1
    // units thus runs from (1, 0.5) to (2.5, 1.5).
    EXPECT_EQ(tiles.Bounds(), (Rect{{1, 0.5f}, {2.5f, 1.5f}}));
    // Neighbours in a row join into one rectangle: three cells below, two above. The flag counts
    // with its own cell here, not with the two that its picture covers.
    EXPECT_THAT(tiles.SolidRects(), ElementsAre(Rect{{1, 0.5f}, {2.5f, 1}}, Rect{{1, 1}, {2, 1.5f}}));
}

TEST_F(TiledMap, ObjectsStandAtTheirCentresAsPropsIncludesOrPaths) {
    Object& level = Load(R"(<objectgroup name="things">
        <object id="1" name="prop" gid="2147483659" x="128" y="64" width="256" height="128"/>
        <object id="2" gid="3" x="0" y="0" width="128" height="64" rotation="90">
          <properties><property name="number" value="9"/></properties></object>
        <object id="3" name="zone" class="Things/Guard" x="64" y="0" width="128" height="64"/>
        <object id="4" name="path" x="0" y="128"><polyline points="0,0 128,-64"/></object></objectgroup>)");

    // The gid is 2147483648, the bit for mirroring, plus 11. A tile object hangs from its lower
    // left corner, so its centre would be at pixel (256, 0). It is drawn at twice the flag's 128
    // by 64, which doubles the tileset's offset to (-128, 64): the centre comes to (128, 64), or
    // (1, 0.5) in units.
    const Object& prop = *level.Find("prop");
    ExpectAt(prop, {1, 0.5f});
    EXPECT_TRUE(prop.Get<Image>() && prop.Size() == Vec2(2, 1) && prop.Scale() == Vec2(-1, 1));

    // The object turns clockwise about its lower left corner, which takes the centre from (64,
    // -32) to (32, 64) pixels, or (0.25, 0.5) in units. The engine counts angles the other way,
    // hence -90. Having no name, it is called after its template; the tag comes from the tile, and
    // the object's number 9 wins over the tile's 4.
    const Object& guard = level.Child(0).Child(1);
    ExpectAt(guard, {0.25f, 0.5f});
    EXPECT_TRUE(guard.name == "Guard" && guard.tag == "Enemy" && guard.Rotation() == -90 && !guard.Get<Image>());
    EXPECT_EQ(guard.Get<Probe>()->number, 9);

    // An object without a tile hangs from its upper left corner instead: its centre is at pixel
    // (128, 32), so y is 1 - 0.25 = 0.75.
    const Object& zone = *level.Find("zone");
    ExpectAt(zone, {1, 0.75f});
    EXPECT_TRUE(zone.Get<Probe>() && zone.Size() == Vec2(1, 0.5f));
    // Each point of a path becomes a child. Pixel y 128 is the bottom of the map, and the second
    // point's -64 leads up by 0.5.
    ExpectAt(level.Find("path")->Child(0), {0, 0});
    ExpectAt(level.Find("path")->Child(1), {1, 0.5f});
}

TEST_F(TiledMap, AReferenceFindsItsTargetWhateverThatIsCalled) {
    // The name is passed as a whole attribute so that the third guard can go without one.
    const auto guard = [](int id, const char* name, int partner) {
        return fmt::format(R"(<object id="{}" {} type="Things/Guard"><properties>
            <property name="partner" type="object" value="{}"/></properties></object>)",
                           id, name, partner);
    };
    const std::vector<Ref<Probe>> guards =
        Load("<objectgroup>" + guard(1, R"(name="twin")", 2) + guard(2, R"(name="twin")", 3) + guard(3, "", 4) +
             guard(4, R"(name="chief")", 0) + "</objectgroup>")
            .GetAllInChildren<Probe>();

    // Two guards share the name "twin" and one has none, so only the id can lead from each to the
    // next.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(guards[i]->partner, guards[i + 1]) << i;
    // The value 0 refers to no object and leaves the partner empty.
    EXPECT_FALSE(guards[3]->partner);
    EXPECT_EQ(guards[3]->GetObject().name, "chief");
}

TEST_F(TiledMap, TilesAreDrawnAsTheEditorShowsThem) {
    // The flag's upper half is red on the left and green on the right, so two points reveal how it
    // lies. The high bits of a cell turn the tile: 2147483648 mirrors it, 1073741824 stands it on
    // its head, and 2147483648 + 536870912 turns it clockwise. A turned flag is one cell wide and
    // two high, with red on top.
    const struct {
        const char* cells;
        Vec2 red;
        Vec2 green;
    } cases[] = {
        {"0,0,0,1,0,0", {0.25f, 0.375f}, {0.75f, 0.375f}},
        {"0,0,0,11,0,0", {-0.25f, 0.125f}, {0.25f, 0.125f}},         // With the tileset's offset.
        {"0,0,0,2147483649,0,0", {0.75f, 0.375f}, {0.25f, 0.375f}},  // Mirrored.
        {"0,0,0,1073741825,0,0", {0.25f, 0.125f}, {0.75f, 0.125f}},  // Upside down.
        {"0,0,0,2684354561,0,0", {0.375f, 0.75f}, {0.375f, 0.25f}},  // Turned clockwise.
        {"0,0,0,1,1,0", {0.75f, 0.375f}, {1.25f, 0.375f}},           // The later covers the earlier.
    };
    for (const auto& [cells, red, green] : cases) {
        Object& level = Load(Layer(cells));
        const platform::Bitmap picture = app.Capture();
        const auto at = [&](Vec2 point) {
            // The picture is 540 by 960 with the world's origin in its middle, and kDefaultSize
            // units span the 480 pixels from there to the top. Rows count downwards, so y is
            // subtracted.
            const Vec2 pixel = point * (480 / Camera::kDefaultSize);
            return picture.At(270 + static_cast<int>(pixel.x), 480 - static_cast<int>(pixel.y));
        };
        EXPECT_GT(at(red).r, 250) << cells;
        EXPECT_GT(at(green).g, 250) << cells;
        // The maps of all cases share one app and one place, so this one must vanish before the
        // next is drawn.
        level.SetActive(false);
    }
}

// Layers that lie one on another are drawn together, once, and kept: each map must show its own.
TEST_F(TiledMap, LayersOneOnAnotherAreDrawnInTheirOrder) {
    // Both cases put a flag on the first and the second lower cell, and the two overlap between x
    // 0.5 and 1. At 0.75 the upper layer decides: red if it holds the second flag, green if it
    // holds the first.
    const struct {
        const char* floor;
        const char* top;
        std::vector<Vec2> red;
        std::vector<Vec2> green;
    } cases[] = {
        {"0,0,0,1,0,0", "0,0,0,0,1,0", {{0.25f, 0.375f}, {0.75f, 0.375f}}, {{1.25f, 0.375f}}},
        {"0,0,0,0,1,0", "0,0,0,1,0,0", {{0.25f, 0.375f}}, {{0.75f, 0.375f}, {1.25f, 0.375f}}},
    };
    for (const auto& [floor, top, red, green] : cases) {
        Object& level = Load(Layer(floor) + Layer(top));
        const platform::Bitmap picture = app.Capture();
        const auto at = [&](Vec2 point) {
            const Vec2 pixel = point * (480 / Camera::kDefaultSize);
            return picture.At(270 + static_cast<int>(pixel.x), 480 - static_cast<int>(pixel.y));
        };
        for (const Vec2& point : red) EXPECT_GT(at(point).r, 250) << floor << " under " << top;
        for (const Vec2& point : green) EXPECT_GT(at(point).g, 250) << floor << " under " << top;
        // Where no tile is, the view's background shows through.
        const platform::Pixel empty = at({1.25f, 0.75f});
        EXPECT_LT(std::max({empty.r, empty.g, empty.b}), 100) << floor << " under " << top;
        level.SetActive(false);
    }
}

// The chunks that are kept are pruned as the view scrolls over a long map; what it shows must not depend on where it
// has been.
TEST_F(TiledMap, AViewThatHasScrolledShowsWhatAFreshOneShows) {
    std::string floor;
    std::string top;
    // The two patterns differ in their steps and periods, so the picture changes along the map and
    // a chunk shown in the wrong place would stand out.
    for (int cell = 0; cell < 80 * 6; ++cell) {
        const int x = cell % 80;
        const int y = cell / 80;
        floor += std::string(cell ? "," : "") + ((x * 7 + y * 3) % 5 == 0 ? "1" : "0");
        top += std::string(cell ? "," : "") + ((x * 5 + y * 2) % 7 == 0 ? "1" : "0");
    }
    Load(Layer(floor) + Layer(top), R"(orientation="orthogonal" width="80" height="6" tilewidth="64" tileheight="64")");
    Object& camera = app.Create(R"(<camera orthographicSize="4"/>)");
    const auto seenFrom = [&](int first, int last) {
        platform::Bitmap picture;
        for (int step = first; step <= last; ++step) {
            // The view reaches 4 * 270 / 480 = 2.25 units to each side, so steps of 2.2 overlap.
            // Step 10 looks at x 22; step 30 looks at x 66, past the end of the map at 40.
            camera.SetPosition({2.2f * static_cast<float>(step), 1});
            picture = app.Capture();
        }
        return picture;
    };
    const platform::Bitmap scrolled = seenFrom(0, 10);
    seenFrom(30, 30);  // Far enough that most chunks about step 10 are let go, and drawn afresh on the way back.
    const platform::Bitmap again = seenFrom(10, 10);
    // The differences of the three channels may add up to 6, which leaves room for rounding but
    // not for a missing tile.
    const auto near = [](platform::Pixel a, platform::Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6;
    };
    EXPECT_TRUE(std::ranges::equal(scrolled.pixels, again.pixels, near));
}

// Only one run of static layers is kept; a second in the same frame, split from the first by what lies between them,
// is drawn tile by tile.
TEST_F(TiledMap, TwoRunsOfLayersInOneFrameAreBothDrawn) {
    // The property "order" sets where a layer is drawn among the others, which lets the test put a
    // picture between two pairs of layers.
    const auto layer = [](const char* cells, int order) {
        return fmt::format(R"(<layer name="l"><properties><property name="order" value="{}"/></properties>)"
                           R"(<data encoding="csv">{}</data></layer>)",
                           order, cells);
    };
    Load(layer("1,0,0,0,0,0", 0) + layer("0,0,0,0,0,0", 0) + layer("0,0,0,1,0,0", 5) + layer("0,0,0,0,0,0", 5));
    // Order 2 lies between the layers at 0 and those at 5. The picture itself is small and far
    // from both points that are read.
    app.Create(R"(<image sprite="kit/solid" order="2" pos="3 3" size="0.2"/>)");
    // Several frames are read because what is kept from one may be used in the next.
    for (int frame = 0; frame < 3; ++frame) {
        const platform::Bitmap picture = app.Capture();
        const auto at = [&](Vec2 point) {
            const Vec2 pixel = point * (480 / Camera::kDefaultSize);
            return picture.At(270 + static_cast<int>(pixel.x), 480 - static_cast<int>(pixel.y));
        };
        // The first run has its flag in the upper left cell, the second in the lower left one, 0.5
        // units beneath.
        EXPECT_GT(at({0.25f, 0.875f}).r, 250) << frame;
        EXPECT_GT(at({0.25f, 0.375f}).r, 250) << frame;
    }
}

// Where the chunks of the static layers are opaque the frame's colour need not be laid under them, but beside them it
// must: a picture that moves across the edge of a map leaves nothing behind.
TEST(TiledMapDrawing, APictureThatMovesOffAMapLeavesNothingBehind) {
    // Flags two cells wide in every other column fill the map, over which lies a layer with nothing in it.
    std::string floor;
    std::string top;
    // Twelve columns are an even number, so cell % 2 picks the same columns in each row and the
    // flags join without gaps. They cover 6 by 3.5 units, whose edges the steps below cross.
    for (int cell = 0; cell < 12 * 7; ++cell) {
        floor += std::string(cell ? "," : "") + (cell % 2 == 0 ? "1" : "0");
        top += std::string(cell ? "," : "") + "0";
    }
    // Both halves of the test build the same scene through this, so that only the way the picture
    // got to its place differs. The returned object lives no longer than the app.
    const auto build = [&](TestEngine& app) {
        app.folder.Write("assets/tilesets/plain.tsx",
                         R"(<tileset><tile id="0"><image source="../art/test/flag.svg"/></tile></tileset>)");
        app.folder.Write("assets/levels/Levels/Level_1.tmx",
                         R"(<map orientation="orthogonal" width="12" height="7" tilewidth="64" tileheight="64">
            <tileset firstgid="1" source="../../tilesets/plain.tsx"/>)"
                         R"(<layer name="floor"><data encoding="csv">)" +
                             floor + R"(</data></layer><layer name="top"><data encoding="csv">)" + top +
                             "</data></layer></map>");
        Template{"Levels/Level_1"}.Create();
        return &app.Create(R"(<image sprite="kit/solid" order="2" pos="0.4 1.5" size="1.2"/>)");
    };
    // The picture reaches 0.6 to each side. It straddles the left edge, then the top edge at 3.5,
    // then stands wholly above the map from 3.6 to 4.8, then inside it, and last across the lower
    // left corner.
    const std::vector<Vec2> steps{{-0.3f, 1.5f}, {1.5f, 3.4f}, {1.6f, 4.2f}, {2.5f, 2}, {0.2f, 0.1f}};
    std::vector<platform::Bitmap> drawnOver;
    {
        // One app draws all steps in turn, so anything left behind by an earlier step would show
        // in a later picture. The block ends this app before the next ones start.
        TestEngine app;
        Object* spot = build(app);
        app.Capture();
        for (const Vec2& step : steps) {
            spot->SetPosition(step);
            drawnOver.push_back(app.CaptureAsDrawn());
        }
    }
    for (std::size_t step = 0; step < steps.size(); ++step) {
        // A new app for each step has never drawn the picture anywhere else but where it stands,
        // which makes it the measure for the other.
        TestEngine app;
        build(app)->SetPosition(steps[step]);
        const platform::Bitmap whole = app.Capture();
        EXPECT_TRUE(std::ranges::equal(
            whole.pixels, drawnOver[step].pixels,
            [](platform::Pixel a, platform::Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; }))
            << "step " << step;
    }
}

// The pictures of a tileset are looked for in every source, beside the game's own.
TEST_F(TiledMap, ATilesPictureMustBeThere) {
    app.folder.Write("assets/art/test/own.svg", R"(<svg width="8" height="8"/>)");
    app.folder.Write("assets/tilesets/mixed.tsx", R"(<tileset><tile id="0"><image source="../art/test/own.svg"/></tile>
        <tile id="1"><image source="../art/test/flag.svg"/></tile></tileset>)");
    app.folder.Write("assets/tilesets/broken.tsx",
                     R"(<tileset><tile id="0"><image source="../art/test/flag.svg"/></tile>
        <tile id="1"><image source="../art/test/none.svg"/></tile></tileset>)");
    EXPECT_NO_THROW(Load(R"(<tileset firstgid="30" source="../../tilesets/mixed.tsx"/>)"));
    // No cell uses the missing tile, yet loading fails, and the message names the tileset rather
    // than the map.
    EXPECT_THAT([&] { Load(R"(<tileset firstgid="30" source="../../tilesets/broken.tsx"/>)"); },
                ThrowsMessage<LoadError>(HasSubstr("broken.tsx:2: there is no asset art/test/none.svg")));
}

TEST_F(TiledMap, FaultsNameTheirLine) {
    const auto objects = [](const std::string& xml) { return "<objectgroup>\n" + xml + "</objectgroup>"; };
    // A case without a grid takes the usual one. Tile 2 falls in the gap between the ids of the
    // first tileset. The huge grid asks for 4 * 10^18 cells, too many for a 32-bit int, and must
    // end in a message as well. The tileset path with one step too many climbs out of the assets
    // folder and back to an existing file, but is refused all the same.
    const struct {
        std::string content;
        std::string message;
        std::string grid = kGrid;
    } cases[] = {
        {"", ":1: the map must be finite", kGrid + std::string{R"( infinite="1")"}},
        {"", ":1: <map> must have tilewidth", R"(orientation="orthogonal" width="3" height="2" tilewidth="32")"},
        {"", ":1: expected a <map> with a size", R"(width="-3" height="2")"},
        {Layer("1"), ":3: expected 2000000000 by 2000000000 cells",
         R"(orientation="orthogonal" width="2000000000" height="2000000000" tilewidth="64" tileheight="64")"},
        {Layer("1,1,1,1,1,2"), ":3: there is no tile 2"},
        {Layer("1,1,1,1,1,-1"), ":3: cell=\"-1\""},
        {"<layer/>", ":3: the layer has no data"},
        {R"(<layer><data encoding="base64"/></layer>)", ":3: <data> must have encoding"},
        {"<group/>", ":3: a map takes only"},
        {R"(<tileset firstgid="30" source="../../../assets/tilesets/plain.tsx"/>)", ":3: there is no asset"},
        {objects(R"(<object type="Things/Ghost"/>)"), ":4: there is no template"},
        {objects(R"(<object><polyline points="0,0 1"/></object>)"), ":4: a point is two numbers"},
        {objects(R"(<object><properties><property name="a" type="object" value="8"/></properties></object>)"),
         ":4: there is no object 8"},
        {objects("<object gid='3'><properties>\n<property name='number' value='x'/></properties></object>"),
         ":5: number=\"x\""},
    };
    for (const auto& fault : cases) {
        // The message is matched from the file's ending on, because the number in the level's name
        // changes with each call of Load.
        EXPECT_THAT([&] { Load(fault.content, fault.grid); },
                    ThrowsMessage<LoadError>(HasSubstr(".tmx" + fault.message)));
    }
}

}  // namespace
}  // namespace engine
