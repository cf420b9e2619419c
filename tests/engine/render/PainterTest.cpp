#include <functional>

#include <gmock/gmock.h>

#include "engine/render/Painter.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/Visual.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

struct Swatch : Visual {
    void Draw(Painter& painter) const override { painter.DrawSprite(sprite, GetObject().Box()); }

    Sprite sprite{"kit/solid"};
};

TEST(Painter, DrawsTheWorldThroughTheCameraAndCanvasesOverItWithinTheirClips) {
    TestEngine app(400, 320);
    Object& scene = app.Create(R"(<object>
        <canvas><canvasGroup clips="true" alpha="0.5" size="200"><object name="blue" size="900"/></canvasGroup></canvas>
        <object name="red" pos="10 1" size="40 2" order="5"/>
        <camera pos="10 0" orthographicSize="4" background="#00ff00"/></object>)");
    scene.Find("red")->Add<Swatch>().color = {1, 0, 0};
    scene.Find("blue")->Add<Swatch>().color = {0, 0, 1};

    const platform::Bitmap picture = app.Capture();

    const auto expect = [&](int x, int y, int r, int g, int b) {
        const platform::Pixel pixel = picture.At(x, y);
        EXPECT_LE(std::abs(pixel.r - r) + std::abs(pixel.g - g) + std::abs(pixel.b - b), 4) << x << ", " << y;
    };
    expect(200, 100, 255, 0, 0);
    expect(200, 220, 0, 255, 0);
    expect(200, 150, 127, 0, 127);
    expect(200, 170, 0, 127, 127);
    expect(40, 100, 5, 7, 15);  // The frame beside the view.
}

// While a picture grows, a coarser texture stands in for the finer one that is being decoded; a capture waits for it.
TEST(Painter, CapturesAGrownPictureAsFineAsOneDrawnLargeFromTheStart) {
    const auto capture = [](bool growsFromSmall) {
        TestEngine app(400, 320);
        Object& scene = app.Create(R"(<object><object name="flag" size="8"/><camera orthographicSize="4"/></object>)");
        Object& flag = *scene.Find("flag");
        flag.Add<Swatch>().sprite = Sprite{"test/flag"};
        if (growsFromSmall) {
            flag.SetScale(0.05f);
            app.Draw();
            flag.SetScale(1);
        }
        return app.Capture();
    };
    const auto same = [](platform::Pixel a, platform::Pixel b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    EXPECT_TRUE(std::ranges::equal(capture(true).pixels, capture(false).pixels, same));
}

// Only the part of a picture that is not clear is filled: its box, or the footprint of a large one that is round or
// hollow. The second picture of each pair is the same with two all but clear pixels in its corners, so that the whole
// of it is filled; turned, stretched and mirrored, the two must look the same.
TEST(Painter, DrawsAPictureWithClearMarginsAsIfTheWholeWereFilled) {
    const auto capture = [](const std::string& picture, float size) {
        TestEngine app(400, 320);
        Object& scene = app.Create(R"(<object><camera orthographicSize="4" background="#203040"/>
            <object name="a" pos="-2.5 0" rot="30"/><object name="b" pos="2.5 0" rot="-70" scale="-1.5 0.7"/>
            </object>)");
        for (const char* name : {"a", "b"}) {
            scene.Find(name)->SetSize(Vec2{size});
            scene.Find(name)->Add<Swatch>().sprite = Sprite{picture};
        }
        return app.Capture();
    };
    for (const auto& [picture, size] : {std::pair{"test/spot", 4.f}, std::pair{"test/wheel", 6.5f}}) {
        SCOPED_TRACE(picture);
        const platform::Bitmap trimmed = capture(picture, size);
        const platform::Bitmap whole = capture(std::string(picture) + "-edged", size);
        int red = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            const platform::Pixel a = trimmed.pixels[i];
            const platform::Pixel b = whole.pixels[i];
            ASSERT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 3) << i % 400 << ", " << i / 400;
            red += a.r > 200 ? 1 : 0;
        }
        EXPECT_GT(red, 1000);
    }
}

// The smallest level of a picture can be asked for ahead, as a popup's button is pressed or as the popup is built with
// its scene. It stands in for no other level, so that a frame that first draws the picture larger shows what it would
// have shown if nothing had been asked for.
TEST(Painter, DrawsAPictureThatWasAskedForAheadAsOneThatWasNot) {
    const auto drawn = [](void (*askFor)(Sprite)) {
        TestEngine app(400, 320);
        Object& scene = app.Create(R"(<object><object name="flag" size="8"/><camera orthographicSize="4"/></object>)");
        Object& flag = *scene.Find("flag");
        if (askFor) {
            askFor(Sprite{"test/flag"});
            app.Draw();
            app.Capture();
        }
        flag.Add<Swatch>().sprite = Sprite{"test/flag"};
        return app.CaptureAsDrawn();
    };
    const auto same = [](platform::Pixel a, platform::Pixel b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const platform::Bitmap unasked = drawn(nullptr);
    for (const auto askFor : {&SpriteTextures::WarmAhead, &SpriteTextures::LoadAhead}) {
        EXPECT_TRUE(std::ranges::equal(drawn(askFor).pixels, unasked.pixels, same));
    }
}

// A small picture shares a texture with others, and smooth sampling reads a pixel beyond its edge. Drawn a fraction of
// a pixel off the grid, the outermost pixels of an opaque one must be as solid as the rest, and take nothing from its
// neighbours.
TEST(Painter, DrawsAPackedPictureToItsEdgesAsIfItHadATextureOfItsOwn) {
    TestEngine app(400, 320);
    Object& scene = app.Create(R"(<object><camera orthographicSize="4" background="#000000"/>
        <object name="spot" pos="-3 0" size="1.2"/><object name="flag" pos="0.01 0.01" size="1.2 0.6"/></object>)");
    scene.Find("spot")->Add<Swatch>().sprite = Sprite{"test/spot"};
    scene.Find("flag")->Add<Swatch>().sprite = Sprite{"test/flag"};
    const platform::Bitmap picture = app.Capture();
    // 40 pixels to the unit, so the flag spans 176.4 to 224.4 across and 147.6 to 171.6 down: the centres of the
    // pixels at its left and bottom edges lie a tenth of a pixel inside it.
    const auto isAsInside = [&](glm::ivec2 edge, glm::ivec2 inside) {
        const platform::Pixel a = picture.At(edge.x, edge.y);
        const platform::Pixel b = picture.At(inside.x, inside.y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6 && a.r + a.g + a.b >= 250;
    };
    for (int y = 148; y <= 171; ++y) EXPECT_TRUE(isAsInside({176, y}, {177, y})) << y;
    for (int x = 176; x <= 223; ++x) EXPECT_TRUE(isAsInside({x, 171}, {x, 170})) << x;
}

// Only the parts of the window that change are drawn again, and what has stayed the same for a while is drawn from a
// snapshot. A frame drawn over the last one must be the frame drawn whole, whatever moved, turned, went, came, was
// stacked anew or changed colour: each step below is drawn over the one before it, and then by an app that has drawn
// nothing yet. Drawn before anything has stood still, it is exactly that; from snapshots, it is within two steps of a
// channel, as a snapshot of translucent pieces blends them over nothing first and rounds each blend on its own.
TEST(Painter, DrawsAFrameOverTheLastAsIfItWereDrawnWhole) {
    const auto build = [](TestEngine& app) {
        Object& scene = app.Create(R"(<object><camera orthographicSize="4" background="#203040"/>
            <object name="back" size="9 6"/><object name="spot" pos="-2 1" size="2"/><object name="flag" pos="2 -1" size="3 2"/>
            <object name="small" pos="-1.5 0.8" size="0.5"/>
            <canvas><object name="panel" pos="-100 -80" size="120 60"/></canvas></object>)");
        for (const char* name : {"back", "spot", "flag", "small", "panel"}) scene.Find(name)->Add<Swatch>();
        scene.Find("back")->Get<Swatch>()->color = {0.2f, 0.5f, 0.3f};
        scene.Find("spot")->Get<Swatch>()->sprite = Sprite{"test/spot"};
        scene.Find("flag")->Get<Swatch>()->sprite = Sprite{"test/flag"};
        scene.Find("panel")->Get<Swatch>()->color = {1, 1, 1, 0.5f};
        // Veils over the whole view, which make it dear to draw whole.
        for (int veil = 0; veil < 6; ++veil) {
            Object& over = app.Create(R"(<object size="12 10"/>)");
            if (veil == 0) over.name = "veil";
            over.SetParent(scene);
            over.Add<Swatch>().color = {0.1f * static_cast<float>(veil), 0.3f, 0.6f, 0.15f};
        }
        // A veil that blinks across the edge of an opaque lid of four layers parts the veils from it. The lid's
        // snapshot hides theirs where it lies, and only there.
        for (const char* name : {"blinker", "lid", "lid", "lid", "lid"}) {
            Object& over = app.Create(R"(<object size="12 10"/>)");
            over.name = name;
            over.SetParent(scene);
            over.Add<Swatch>().color = {0.8f, 0.7f, 0.2f};
            over.SetScale({0.7f, 0.8f});
            over.SetPosition({3, 0});
        }
        scene.Find("blinker")->SetScale({0.35f, 0.4f});
        scene.Find("blinker")->SetPosition({-1.4f, 0.3f});
        // Round but for a tip, over all, so that only what its outline holds is drawn again as it turns.
        Object& drop = app.Create(R"(<object name="drop" pos="-0.5 0.5" rot="10" size="4"/>)");
        drop.SetParent(scene);
        drop.Add<Swatch>().sprite = Sprite{"test/drop"};
        return &scene;
    };
    const std::vector<std::function<void(Object&)>> steps{
        [](Object& scene) { scene.Find("spot")->SetPosition({-1.5f, 0.8f}); },
        [](Object& scene) { scene.Find("flag")->SetLocalRotation(20); },
        [](Object& scene) {
            scene.Find("drop")->SetLocalRotation(55);
            scene.Find("drop")->SetPosition({0.9f, 0.3f});
        },
        // Only what lies over all and one among the rest change, twice, so that what stays the same may be drawn
        // from a backdrop with a hole where the blinker is.
        [](Object& scene) {
            scene.Find("blinker")->Get<Swatch>()->color = {1, 1, 1, 0.3f};
            scene.Find("drop")->SetLocalRotation(70);
        },
        [](Object& scene) {
            scene.Find("blinker")->Get<Swatch>()->color = {1, 1, 1, 0.25f};
            scene.Find("drop")->SetPosition({1.2f, 0.1f});
        },
        [](Object& scene) { scene.Find("small")->SetActive(false); },
        [](Object& scene) { scene.Find("small")->SetActive(true); },
        [](Object& scene) { scene.Find("spot")->SetSiblingIndex(4); },
        [](Object& scene) { scene.Find("flag")->Get<Swatch>()->color = {1, 0.5f, 0.5f, 0.7f}; },
        [](Object& scene) { scene.Find("panel")->SetPosition(scene.Find("panel")->Position() + Vec2{0.3f, 0}); },
        [](Object& scene) { scene.Find("lid")->SetPosition({2.8f, 0.2f}); },
        // Under the lid's snapshot, which hides the middle of it, and around it.
        [](Object& scene) { scene.Find("veil")->Get<Swatch>()->color = {0.3f, 0.1f, 0.5f, 0.2f}; },
    };
    const auto blink = [](Object& scene, int frame) {
        scene.Find("blinker")->Get<Swatch>()->color = {1, 1, 1, frame % 2 == 0 ? 0.1f : 0.2f};
    };
    // In a channel of any pixel.
    const auto largestDifference = [](const platform::Bitmap& a, const platform::Bitmap& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const platform::Pixel x = a.pixels[i];
            const platform::Pixel y = b.pixels[i];
            largest = std::max({largest, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
        }
        return largest;
    };

    for (const int stillFrames : {0, 100}) {
        SCOPED_TRACE(stillFrames);
        std::vector<platform::Bitmap> drawnOver;
        {
            TestEngine app(400, 320);
            Object* scene = build(app);
            app.Capture();
            for (int frame = 0; frame < stillFrames; ++frame) {
                blink(*scene, frame);
                app.Draw();
            }
            for (const auto& step : steps) {
                step(*scene);
                drawnOver.push_back(app.CaptureAsDrawn());
            }
        }
        for (std::size_t step = 0; step < steps.size(); ++step) {
            TestEngine app(400, 320);
            Object* scene = build(app);
            if (stillFrames > 0) blink(*scene, stillFrames - 1);
            for (std::size_t earlier = 0; earlier <= step; ++earlier) steps[earlier](*scene);
            EXPECT_LE(largestDifference(drawnOver[step], app.Capture()), stillFrames == 0 ? 0 : 2) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace engine
