#include "engine/render/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Stacking.h"
#include "engine/render/Visual.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr Color kFrameColor = Color::Hex(0x05070f);
constexpr Rect kWholePicture{{0, 0}, {1, 1}};

platform::Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

Painter::Painter(platform::Renderer& renderer) : renderer(renderer), sprites(renderer), glyphs(renderer) {}

void Painter::DrawScene() {
    sprites.UploadRefined();
    Record();
    while (sprites.IsAnyMissing()) {
        sprites.LoadMissing();
        Record();
    }
    Submit();
}

void Painter::DrawSceneSettled() {
    Record();
    while (sprites.IsAnyMissing() || sprites.IsRefining()) {
        sprites.LoadMissing();
        sprites.FinishRefining();
        Record();
    }
    Submit();
}

void Painter::Record() {
    batches.clear();
    vertices.clear();
    indices.clear();
    batchVertex = batchIndex = 0;
    batchTexture = nullptr;
    batchBlend = Blend::Normal;

    const Screen& screen = Screen::Instance();
    const Color background = Camera::Main() ? Camera::Main()->background : Camera::kDefaultBackground;
    spaceToPixels = screen.ToPixels();
    clipPixels = {};
    SetClip(screen.Bounds());

    // Filling costs a software renderer dearly, so the view is only filled a second time when it has a frame.
    const bool isFramed = clipPixels.min.x >= 1 || clipPixels.min.y >= 1;
    clearColor = isFramed ? kFrameColor : background;
    brush = {};
    if (isFramed) DrawQuad(nullptr, screen.Bounds(), {}, background);

    for (const Stacked& entry : StackingOrder()) {
        if (entry.clip.IsEmpty()) continue;
        for (const auto& component : entry.object->Components()) {
            const auto* visual = dynamic_cast<const Visual*>(component.get());
            if (!visual || !visual->IsLive() || visual->color.a * entry.tint.a <= 0) continue;
            SetClip(entry.clip);
            spaceToPixels = screen.ToPixels() * entry.spaceToScreen;
            artScale = entry.onCanvas ? 1 : 1 / kArtUnitsPerWorldUnit;
            groupTint = entry.tint;
            brush = {entry.object->ToWorld(), visual->color * groupTint};
            visual->Draw(*this);
        }
    }
    Flush();
}

void Painter::Submit() {
    renderer.Clear(ToPixel(clearColor));
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        const std::size_t endVertex = i + 1 < batches.size() ? batches[i + 1].firstVertex : vertices.size();
        const std::size_t endIndex = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        renderer.SetClip(batch.clip);
        renderer.Draw(batch.texture, batch.blend,
                      std::span{vertices}.subspan(batch.firstVertex, endVertex - batch.firstVertex),
                      std::span{indices}.subspan(batch.firstIndex, endIndex - batch.firstIndex));
    }
}

void Painter::DrawSprite(Sprite sprite, const Rect& area, Color color) {
    if (!sprite || area.IsEmpty()) return;
    if ((spaceToPixels * brush.transform).Bounds(area).Intersection(clipPixels).IsEmpty()) return;
    if (sprite.IsSliced()) {
        DrawSliced(sprite, area, color);
    } else {
        DrawQuad(TextureFor(sprite, area.Size()), area, kWholePicture, color);
    }
}

float Painter::BorderScale(Sprite sprite, Vec2 size) const {
    const Vec2 borders = sprite->bottomLeft + sprite->topRight;
    float scale = artScale;
    for (int axis = 0; axis < 2; ++axis) {
        if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
    }
    return scale;
}

void Painter::DrawSliced(Sprite sprite, const Rect& area, Color color) {
    const Vec2 size = sprite->size;
    const float scale = BorderScale(sprite, area.Size());
    const Vec2 cuts[] = {area.min, area.min + sprite->bottomLeft * scale, area.max - sprite->topRight * scale,
                         area.max};
    const Vec2 uvs[] = {{0, 0}, sprite->bottomLeft / size, 1.f - sprite->topRight / size, {1, 1}};

    const platform::Texture* texture = TextureFor(sprite, size * scale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect uv{{uvs[x].x, 1 - uvs[y + 1].y}, {uvs[x + 1].x, 1 - uvs[y].y}};
            if (!cell.IsEmpty()) DrawQuad(texture, cell, uv, color);
        }
    }
}

void Painter::DrawQuad(const platform::Texture* texture, const Rect& area, const Rect& uv, Color color) {
    const Vertex quad[] = {{{area.min.x, area.max.y}, uv.min, color},
                           {area.max, {uv.max.x, uv.min.y}, color},
                           {{area.max.x, area.min.y}, uv.max, color},
                           {area.min, {uv.min.x, uv.max.y}, color}};
    constexpr int kCorners[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, quad, kCorners);
}

void Painter::DrawTriangles(const platform::Texture* texture, std::span<const Vertex> shape,
                            std::span<const int> corners) {
    if (texture != batchTexture || brush.blend != batchBlend) Flush();
    batchTexture = texture;
    batchBlend = brush.blend;

    const int first = static_cast<int>(vertices.size() - batchVertex);
    for (const int corner : corners) indices.push_back(first + corner);
    const Transform toPixels = spaceToPixels * brush.transform;
    for (const Vertex& vertex : shape) {
        const Vec2 pixel = toPixels(vertex.position);
        // SDL refuses a whole batch for one coordinate that rounding has pushed off the texture.
        vertices.push_back(
            {pixel.x, pixel.y, ToPixel(vertex.color * brush.tint), Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)});
    }
}

const platform::Texture* Painter::TextureFor(Sprite sprite, Vec2 size) {
    const Vec2 stretch = size / sprite->size;
    return sprites.For(sprite, PixelsPerUnit() * std::max(std::abs(stretch.x), std::abs(stretch.y)));
}

float Painter::PixelsPerUnit() const {
    const Transform toPixels = spaceToPixels * brush.transform;
    return std::max(Length(toPixels.xAxis), Length(toPixels.yAxis));
}

Rect Painter::VisibleArea() const {
    const std::optional<Transform> fromPixels = (spaceToPixels * brush.transform).Inverse();
    return fromPixels ? fromPixels->Bounds(clipPixels) : Rect{};
}

void Painter::SetClip(const Rect& screenArea) {
    const Rect pixels = Screen::Instance().ToPixels().Bounds(screenArea);
    if (pixels == clipPixels) return;
    Flush();
    clipPixels = pixels;
}

void Painter::Flush() {
    if (indices.size() == batchIndex) return;
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = whole(clipPixels.min.x);
    const int top = whole(clipPixels.min.y);
    batches.push_back({batchTexture,
                       batchBlend,
                       {left, top, whole(clipPixels.max.x) - left, whole(clipPixels.max.y) - top},
                       batchVertex,
                       batchIndex});
    batchVertex = vertices.size();
    batchIndex = indices.size();
}

}  // namespace engine
