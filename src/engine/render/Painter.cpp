#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <ranges>
#include <unordered_map>

#include <glm/common.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Stacking.h"
#include "engine/render/Visual.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr Color kFrameColor = Color::Hex(0x05070f);
constexpr Rect kWholePicture{{0, 0}, {1, 1}};
/// The side of a chunk of the static layers. Larger ones take fewer calls, and smaller ones less memory.
constexpr int kChunkPixels = 256;
/// How many ramps are kept from one frame to the next. A few materials use them, and a ramp is small.
constexpr std::size_t kRampsKept = 8;
/// How many chunks that are not seen are kept for when the view comes back, besides those that are seen.
constexpr std::size_t kSpareChunks = 8;

/// How many parts of the window are drawn again at most: more are joined, as each takes a call per batch.
constexpr std::size_t kMostChangedAreas = 4;
/// What a call of the renderer costs a software renderer beside its pixels, in pixels.
constexpr long kPixelsPerCall = 15'000;
/// Past this many changed pieces, the window is drawn again whole rather than the areas being joined, which takes time
/// that grows as the cube of their number.
constexpr std::size_t kMostAreasJoined = 32;
/// How long a run of pieces must have been drawn the same before a snapshot is taken of it, so that what changes now
/// and then, as a clock's seconds, is left out.
constexpr int kFramesBeforeSnapshot = 90;
/// Snapshots take memory, a window's worth at most each.
constexpr std::size_t kMostSnapshots = 6;
/// The pixels a frame that a snapshot must spare, beside what drawing it costs, to be worth taking.
constexpr long kWorthASnapshot = 30'000;
/// A backdrop is drawn whole, so one that follows another soon waits twice as long as that one did, from a half second
/// up to twenty: in a fight, what changes and what settles keeps changing.
constexpr long kFirstBackdropWait = 30;
/// A backdrop with more holes than this is not weighed.
constexpr std::size_t kMostHoles = 32;
constexpr long kLongestBackdropWait = 1200;
/// What a triangle costs a software renderer to set up, in pixels.
constexpr float kPixelsPerTriangle = 64;
/// The pixels of a call that lie under an opaque snapshot drawn after it, at least, for it to be drawn around them in
/// up to four calls: measured, a few thousand are worth it.
constexpr long kWorthSplitting = 4000;
/// The side of the window's cells, in pixels, by which a snapshot tells where it is clear or opaque.
constexpr int kCellPixels = 32;
/// What a pixel of a snapshot costs beside one of a piece, in tenths: it is read pixel for pixel, where most pieces are
/// read between their pixels, scaled or turned.
constexpr long kSnapshotPixelTenths = 6;

platform::Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool operator==(platform::Pixel a, platform::Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool IsEmpty(const platform::PixelRect& area) { return area.width <= 0 || area.height <= 0; }

long Area(const platform::PixelRect& area) { return IsEmpty(area) ? 0 : long{area.width} * area.height; }

platform::PixelRect Intersection(const platform::PixelRect& a, const platform::PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::min(a.x + a.width, b.x + b.width) - left, std::min(a.y + a.height, b.y + b.height) - top};
}

platform::PixelRect Union(const platform::PixelRect& a, const platform::PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

/// The whole pixels that the box reaches into, and one more all round, within the clip.
platform::PixelRect PixelBounds(Rect box, const platform::PixelRect& clip) {
    // Far off the window a float says little about whole pixels, and nothing beyond the clip is drawn.
    box = box.Intersection({Vec2{clip.x, clip.y} - 2.f, Vec2{clip.x + clip.width, clip.y + clip.height} + 2.f});
    if (box.IsEmpty() && box.Size() != Vec2{}) return {};
    const int left = static_cast<int>(std::floor(box.min.x)) - 1;
    const int top = static_cast<int>(std::floor(box.min.y)) - 1;
    const platform::PixelRect bounds{left, top, static_cast<int>(std::ceil(box.max.x)) + 1 - left,
                                     static_cast<int>(std::ceil(box.max.y)) + 1 - top};
    return Intersection(bounds, clip);
}

platform::PixelRect BoundsOf(std::span<const platform::PixelVertex> vertices, const platform::PixelRect& clip) {
    if (vertices.empty()) return {};
    Rect box{{vertices.front().x, vertices.front().y}, {vertices.front().x, vertices.front().y}};
    for (const platform::PixelVertex& vertex : vertices) box.Include({vertex.x, vertex.y});
    return PixelBounds(box, clip);
}

/// The parts of `whole` above, below, left and right of `hole`, which lies within it. Some may be empty.
std::array<platform::PixelRect, 4> Around(const platform::PixelRect& whole, const platform::PixelRect& hole) {
    const int right = whole.x + whole.width;
    const int bottom = whole.y + whole.height;
    const int holeRight = hole.x + hole.width;
    const int holeBottom = hole.y + hole.height;
    return {platform::PixelRect{whole.x, whole.y, whole.width, hole.y - whole.y},
            platform::PixelRect{whole.x, holeBottom, whole.width, bottom - holeBottom},
            platform::PixelRect{whole.x, hole.y, hole.x - whole.x, hole.height},
            platform::PixelRect{holeRight, hole.y, right - holeRight, hole.height}};
}

/// Joins areas that overlap or lie so close that one call costs less than two, and then the pairs that join with
/// the least added, until there are few enough.
void JoinAreas(std::vector<platform::PixelRect>& areas) {
    const auto added = [&](std::size_t i, std::size_t j) {
        return Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]) +
               Area(Intersection(areas[i], areas[j]));
    };
    // Set by timing frames in a level and at home: a second area costs about as much as this many pixels, in the calls
    // that its batches take again and in the renderer's tiles that its edges cut.
    constexpr long kWorthACall = 15000;
    for (;;) {
        std::size_t best = 0;
        std::size_t other = 0;
        long least = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long cost = added(i, j);
                if (cost < least) {
                    least = cost;
                    best = i;
                    other = j;
                }
            }
        }
        if (least == std::numeric_limits<long>::max()) return;
        if (least > kWorthACall && areas.size() <= kMostChangedAreas) return;
        areas[best] = Union(areas[best], areas[other]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
    }
}

/// The runs of a snapshot's cells as rectangles that cover the renderer's tiles, squares of two cells a side, whole
/// where they can: a software renderer fills a whole tile several times faster than the parts of one. The runs of each
/// even row of cells are joined with those of the row below where they share columns.
std::vector<platform::PixelRect> JoinTileRows(const std::vector<platform::PixelRect>& runs) {
    std::vector<platform::PixelRect> joined;
    const auto rowOf = [](const platform::PixelRect& run) { return run.y / kCellPixels; };
    // What of the runs lies outside the spans, which are in order and apart.
    const auto outside = [&](std::span<const platform::PixelRect> row, const std::vector<std::pair<int, int>>& spans) {
        for (const platform::PixelRect& run : row) {
            int left = run.x;
            const int right = run.x + run.width;
            for (const auto& [from, to] : spans) {
                if (to <= left || from >= right) continue;
                if (from > left) joined.push_back({left, run.y, from - left, run.height});
                left = std::max(left, to);
            }
            if (left < right) joined.push_back({left, run.y, right - left, run.height});
        }
    };
    for (std::size_t first = 0; first < runs.size();) {
        std::size_t end = first;
        while (end < runs.size() && rowOf(runs[end]) == rowOf(runs[first])) ++end;
        std::size_t below = end;
        while (below < runs.size() && rowOf(runs[below]) == rowOf(runs[first]) + 1) ++below;
        const std::span<const platform::PixelRect> upper{runs.begin() + static_cast<std::ptrdiff_t>(first),
                                                         runs.begin() + static_cast<std::ptrdiff_t>(end)};
        if (rowOf(runs[first]) % 2 != 0 || below == end) {
            joined.insert(joined.end(), upper.begin(), upper.end());
            first = end;
            continue;
        }
        const std::span<const platform::PixelRect> lower{runs.begin() + static_cast<std::ptrdiff_t>(end),
                                                         runs.begin() + static_cast<std::ptrdiff_t>(below)};
        std::vector<std::pair<int, int>> shared;
        for (std::size_t a = 0, b = 0; a < upper.size() && b < lower.size();) {
            const int from = std::max(upper[a].x, lower[b].x);
            const int to = std::min(upper[a].x + upper[a].width, lower[b].x + lower[b].width);
            if (from < to) shared.emplace_back(from, to);
            upper[a].x + upper[a].width < lower[b].x + lower[b].width ? ++a : ++b;
        }
        const int top = upper.front().y;
        const int bottom = lower.front().y + lower.front().height;
        for (const auto& [from, to] : shared) joined.push_back({from, top, to - from, bottom - top});
        outside(upper, shared);
        outside(lower, shared);
        first = below;
    }
    return joined;
}

}  // namespace

Painter::Painter(platform::Renderer& renderer)
    : renderer(renderer), atlas(renderer), sprites(renderer, atlas), glyphs(atlas) {}

std::span<const platform::PixelRect> Painter::DrawScene(bool evenIfSame) {
    PrepareWhatIsAhead();
    sprites.LoadNeeded();
    sprites.UploadRefined();
    Record();
    while (sprites.IsAnyMissing()) {
        sprites.LoadMissing();
        Record();
    }
    return SubmitChanges(evenIfSame);
}

void Painter::DrawSceneSettled() {
    PrepareWhatIsAhead();
    sprites.LoadNeeded();
    Record();
    while (sprites.IsAnyMissing() || sprites.IsRefining()) {
        sprites.LoadMissing();
        sprites.FinishRefining();
        Record();
    }
    SubmitChanges(true);
}

// Without a display nothing is drawn, and what is gone is let go of here.
void Painter::PrepareAhead(const Object& root) {
    std::erase_if(*ahead, [](const Ref<const Object>& earlier) { return !earlier; });
    ahead->emplace_back(&root);
}

void Painter::PrepareWhatIsAhead() {
    for (const Ref<const Object>& root : *ahead) {
        if (!root) continue;
        for (const Ref<Visual>& visual : root->GetAllInChildren<Visual>()) visual->Prepare(*this);
    }
    ahead->clear();
}

void Painter::Record() {
    batches.clear();
    vertices.clear();
    indices.clear();
    drawing.pieces.clear();
    drawing.corners.clear();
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
    drawing.clearColor = ToPixel(clearColor);
    if (isFramed) {
        BeginPiece(this);
        DrawQuad(nullptr, screen.Bounds(), {}, background);
        EndPiece();
    }

    ++frame;
    // Those that the last frame did not use go first.
    ramps.sort([](const Ramp& left, const Ramp& right) { return left.lastFrame > right.lastFrame; });
    while (ramps.size() > kRampsKept) ramps.pop_back();
    bool hasStaticLayers = false;
    const std::vector<Stacked> stack = StackingOrder();
    for (std::size_t i = 0, endOfLayers = 0; i < stack.size(); ++i) {
        const Stacked& entry = stack[i];
        if (entry.clip.IsEmpty()) continue;
        if (i >= endOfLayers) {
            endOfLayers = EndOfStaticLayers(stack, i);
            hasStaticLayers = hasStaticLayers || endOfLayers > i;
            if (endOfLayers > i && DrawStaticLayers(std::span{stack}.subspan(i, endOfLayers - i))) {
                i = endOfLayers - 1;
                continue;
            }
        }
        for (const auto& component : entry.object->Components()) {
            const auto* visual = dynamic_cast<const Visual*>(component.get());
            if (!visual || !visual->IsLive() || visual->color.a * entry.tint.a <= 0) continue;
            SetClip(entry.clip);
            spaceToPixels = screen.ToPixels() * entry.spaceToScreen;
            artScale = entry.onCanvas ? 1 : 1 / kArtUnitsPerWorldUnit;
            groupTint = entry.tint;
            brush = {entry.object->ToWorld(), visual->color * groupTint};
            BeginPiece(visual);
            visual->Draw(*this);
            EndPiece();
        }
    }
    Flush();
    // The chunks go with the level.
    if (!hasStaticLayers) layerCache = {};
}

std::size_t Painter::EndOfStaticLayers(std::span<const Stacked> stack, std::size_t first) const {
    const auto isStatic = [](const Stacked& entry) {
        if (entry.onCanvas || entry.tint != kWhite) return false;
        bool hasVisual = false;
        for (const auto& component : entry.object->Components()) {
            const auto* visual = dynamic_cast<const Visual*>(component.get());
            if (!visual) continue;
            if (!visual->IsLive() || !visual->IsStatic() || visual->color != kWhite) return false;
            hasVisual = true;
        }
        return hasVisual;
    };
    const Stacked& head = stack[first];
    if (!renderer.CanDrawInto() || !isStatic(head)) return first;
    // Chunks are only drawn upright, on whole pixels.
    const Transform toScreen = head.spaceToScreen * head.object->ToWorld();
    if (toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0 || toScreen.xAxis.x == 0 || toScreen.yAxis.y == 0) return first;
    std::size_t end = first + 1;
    while (end < stack.size() && isStatic(stack[end]) && stack[end].clip == head.clip &&
           stack[end].spaceToScreen * stack[end].object->ToWorld() == toScreen) {
        ++end;
    }
    return end - first >= 2 ? end : first;
}

// The layers' origin is moved to a whole pixel, so that the chunks are copied pixel for pixel, and the view moves by
// whole pixels over them.
bool Painter::DrawStaticLayers(std::span<const Stacked> layers) {
    const Stacked& head = layers.front();
    const Transform toPixels = Screen::Instance().ToPixels() * head.spaceToScreen * head.object->ToWorld();
    std::vector<Lifetime> lives;
    for (const Stacked& layer : layers) lives.push_back(layer.object->Life());
    const Transform scale{toPixels.xAxis, toPixels.yAxis, {}};
    // One run of layers is kept. Another in the same frame is drawn as it is, as this frame's batches point to the
    // chunks of the first.
    if (layerCache.frame == frame && lives != layerCache.layers) return false;
    if (lives != layerCache.layers || scale != layerCache.toPixels) layerCache = {std::move(lives), scale, {}};
    layerCache.frame = frame;

    SetClip(head.clip);
    const Vec2 origin = glm::round(toPixels.origin);
    const glm::ivec2 low{glm::floor((clipPixels.min - origin) / static_cast<float>(kChunkPixels))};
    const glm::ivec2 high{glm::ceil((clipPixels.max - origin) / static_cast<float>(kChunkPixels))};
    std::size_t shown = 0;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const glm::ivec2 index{x, y};
            auto found = std::ranges::find(layerCache.chunks, index, &Chunk::index);
            if (found == layerCache.chunks.end()) {
                std::optional<Chunk> chunk = DrawChunk(layers, index);
                if (!chunk) return false;
                layerCache.chunks.push_back(std::move(*chunk));
                found = layerCache.chunks.end() - 1;
            }
            found->lastFrame = frame;
            ++shown;
        }
    }

    // Before any chunk is drawn, as the batches point to their textures.
    if (layerCache.chunks.size() > shown + kSpareChunks) {
        std::ranges::sort(layerCache.chunks, std::greater{}, &Chunk::lastFrame);
        layerCache.chunks.resize(shown + kSpareChunks);
    }

    brush = {};
    spaceToPixels = {};
    constexpr Rect kUpright{{0, 1}, {1, 0}};
    for (const Chunk& chunk : layerCache.chunks) {
        if (chunk.lastFrame != frame || !chunk.texture) continue;
        const Vec2 corner = origin + Vec2{chunk.index * kChunkPixels};
        BeginPiece(&chunk);
        DrawQuad(&chunk.texture, {corner, corner + Vec2{kChunkPixels}}, kUpright);
        if (chunk.texture.IsOpaque()) {
            piece->opaque = Intersection(
                {static_cast<int>(corner.x), static_cast<int>(corner.y), kChunkPixels, kChunkPixels}, ClipInPixels());
        }
        EndPiece();
    }
    return true;
}

std::optional<Painter::Chunk> Painter::DrawChunk(std::span<const Stacked> layers, glm::ivec2 index) {
    Flush();
    const std::size_t firstBatch = batches.size();
    const std::size_t firstVertex = vertices.size();
    const std::size_t firstIndex = indices.size();
    const Rect shownClip = clipPixels;

    clipPixels = {{0, 0}, Vec2{kChunkPixels}};
    spaceToPixels = layerCache.toPixels;
    spaceToPixels.origin = -Vec2{index * kChunkPixels};
    artScale = 1 / kArtUnitsPerWorldUnit;
    groupTint = kWhite;
    for (const Stacked& layer : layers) {
        for (const auto& component : layer.object->Components()) {
            if (const auto* visual = dynamic_cast<const Visual*>(component.get())) {
                brush = {{}, visual->color};
                visual->Draw(*this);
            }
        }
    }
    Flush();
    clipPixels = shownClip;

    // A picture that is missing, or coarser than it will be, must not be kept.
    const bool isComplete = !sprites.IsAnyMissing() && !sprites.IsRefining();
    Chunk chunk{index};
    if (isComplete && batches.size() > firstBatch) {
        chunk.texture = renderer.CreateTarget(kChunkPixels, kChunkPixels);
        renderer.BeginDrawingInto(chunk.texture);
        SubmitBatches(firstBatch);
        renderer.EndDrawingInto();
    }
    batches.resize(firstBatch);
    vertices.resize(firstVertex);
    indices.resize(firstIndex);
    batchVertex = vertices.size();
    batchIndex = indices.size();
    if (!isComplete) return std::nullopt;
    return chunk;
}

platform::PixelRect Painter::ClipInPixels() const {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = whole(clipPixels.min.x);
    const int top = whole(clipPixels.min.y);
    return {left, top, whole(clipPixels.max.x) - left, whole(clipPixels.max.y) - top};
}

void Painter::BeginPiece(const void* owner) {
    piece = {owner, vertices.size(), 0, indices.size(), 0, {}};
    unboundVertex = vertices.size();
}

void Painter::BoundVertices(std::optional<platform::PixelRect> seen) {
    if (!piece || vertices.size() == unboundVertex) return;
    const platform::PixelRect added =
        seen ? *seen : BoundsOf(std::span{vertices}.subspan(unboundVertex), ClipInPixels());
    unboundVertex = vertices.size();
    if (IsEmpty(added)) return;
    piece->bounds = IsEmpty(piece->bounds) ? added : Union(piece->bounds, added);
}

void Painter::EndPiece() {
    BoundVertices();
    // The outline holds no more than the first picture.
    if (vertices.size() != outlinedEnd) piece->firstCorner = piece->endCorner = 0;
    if (indices.size() > piece->firstIndex) {
        piece->endVertex = vertices.size();
        piece->endIndex = indices.size();
        piece->isCopy = batchTexture && batchTexture->IsDrawnInto();
        drawing.pieces.push_back(*piece);
    }
    piece.reset();
}

// Where the window keeps its frames, only the parts of it that differ are drawn again. Elsewhere a frame that looks as
// the last one is still not shown again, as the window shows it already.
std::span<const platform::PixelRect> Painter::SubmitChanges(bool evenIfSame) {
    ++submitted;
    const platform::PixelSize size = renderer.OutputSize();
    const platform::PixelRect window{0, 0, size.width, size.height};
    changed = isShown && shownSize == size ? ChangedAreas(window) : std::vector{window};
    isAllChanged = changed.size() == 1 && changed.front() == window;
    // A window that has been swapped holds nothing that can be built on.
    if (!renderer.KeepsFrames() && (evenIfSame || !changed.empty())) changed = {window};
    UseSnapshots(changed);
    UseBackdrop(changed);
    for (const platform::PixelRect& area : changed) SubmitWithin(area);
    if (evenIfSame) changed = {window};
    std::swap(drawing, shown);
    isShown = true;
    shownSize = size;
    return changed;
}

std::vector<platform::PixelRect> Painter::ChangedAreas(const platform::PixelRect& window) {
    // A piece that is found in both frames, drawn the same and in the same order among the others that are, changes
    // no pixel. Any other changes those that it covers in either frame.
    constexpr std::size_t kNone = -1;
    std::unordered_map<const void*, std::size_t> before;
    before.reserve(shown.pieces.size());
    for (std::size_t i = 0; i < shown.pieces.size(); ++i) {
        const auto [found, isNew] = before.emplace(shown.pieces[i].owner, i);
        if (!isNew) found->second = kNone;
    }
    std::vector<bool> isKept(shown.pieces.size());
    std::vector<platform::PixelRect> areas;
    const auto change = [&](const platform::PixelRect& area) {
        if (!IsEmpty(area)) areas.push_back(area);
    };
    std::size_t next = 0;
    for (Piece& now : drawing.pieces) {
        const auto found = before.find(now.owner);
        const std::size_t was = found == before.end() ? kNone : found->second;
        if (was != kNone && was >= next && IsSameAsShown(now, shown.pieces[was])) {
            isKept[was] = true;
            next = was + 1;
            now.steadyFrames = shown.pieces[was].steadyFrames + 1;
        } else {
            change(now.bounds);
        }
    }
    for (std::size_t i = 0; i < shown.pieces.size(); ++i) {
        if (!isKept[i]) change(shown.pieces[i].bounds);
    }
    if (!(drawing.clearColor == shown.clearColor)) return {window};
    // Many that overlap are not worth joining one by one.
    if (areas.size() > kMostAreasJoined) return {window};
    JoinAreas(areas);
    return CostOfDrawing(areas) < CostOfDrawing({window}) ? areas : std::vector{window};
}

// What the pieces cover is what a software renderer pays for, and each call costs it some more.
long Painter::CostOfDrawing(const std::vector<platform::PixelRect>& areas) const {
    long cost = 0;
    for (const platform::PixelRect& area : areas) {
        for (const Piece& piece : drawing.pieces) cost += Area(Intersection(piece.bounds, area));
        for (const Batch& batch : batches) {
            if (!IsEmpty(Intersection(batch.bounds, area))) cost += kPixelsPerCall;
        }
    }
    return cost;
}

bool Painter::IsSameAsShown(const Piece& now, const Piece& was) const {
    const std::size_t vertexCount = now.endVertex - now.firstVertex;
    const std::size_t indexCount = now.endIndex - now.firstIndex;
    if (vertexCount != was.endVertex - was.firstVertex || indexCount != was.endIndex - was.firstIndex) return false;
    static_assert(sizeof(platform::PixelVertex) == 5 * sizeof(float));
    if (std::memcmp(&drawing.vertices[now.firstVertex], &shown.vertices[was.firstVertex],
                    vertexCount * sizeof(platform::PixelVertex)) != 0) {
        return false;
    }
    // The batch that holds an index, and where the next begins.
    const auto batchOf = [](const Drawing& frame, std::size_t index) {
        const auto after = std::ranges::upper_bound(frame.batches, index, std::less{}, &Batch::firstIndex);
        return static_cast<std::size_t>(after - frame.batches.begin()) - 1;
    };
    const auto endOf = [](const Drawing& frame, std::size_t batch) {
        return batch + 1 < frame.batches.size() ? frame.batches[batch + 1].firstIndex : frame.indices.size();
    };
    std::size_t nowBatch = batchOf(drawing, now.firstIndex);
    std::size_t wasBatch = batchOf(shown, was.firstIndex);
    for (std::size_t offset = 0; offset < indexCount; ++nowBatch, ++wasBatch) {
        const Batch& a = drawing.batches[nowBatch];
        const Batch& b = shown.batches[wasBatch];
        const std::size_t end = std::min(endOf(drawing, nowBatch), now.endIndex) - now.firstIndex;
        if (end != std::min(endOf(shown, wasBatch), was.endIndex) - was.firstIndex) return false;
        if (a.textureVersion != b.textureVersion || a.blend != b.blend || !(a.clip == b.clip)) return false;
        // Each batch's indices count from its first vertex, and the pieces' from their own.
        const auto nowShift = static_cast<std::ptrdiff_t>(a.firstVertex) - static_cast<std::ptrdiff_t>(now.firstVertex);
        const auto wasShift = static_cast<std::ptrdiff_t>(b.firstVertex) - static_cast<std::ptrdiff_t>(was.firstVertex);
        for (; offset < end; ++offset) {
            if (drawing.indices[now.firstIndex + offset] + nowShift !=
                shown.indices[was.firstIndex + offset] + wasShift) {
                return false;
            }
        }
    }
    return true;
}

// A snapshot stands for a run of steady pieces, or for a part of one that has grown since, so that pieces that settle
// one after another are not drawn again and again into ever longer snapshots. Its picture is drawn at its own size on
// whole pixels, where its pieces are mostly scaled or turned, so that even one piece may be worth a snapshot.
void Painter::UseSnapshots(std::span<const platform::PixelRect> areas) {
    snapshotUses.clear();
    if (!renderer.CanDrawInto() || areas.empty()) return;
    const std::vector<Piece>& pieces = drawing.pieces;
    const auto isSteady = [&](std::size_t i) { return pieces[i].steadyFrames >= kFramesBeforeSnapshot; };
    const auto boundsOf = [&](std::size_t first, std::size_t end) {
        platform::PixelRect bounds = pieces[first].bounds;
        for (std::size_t i = first + 1; i < end; ++i) bounds = Union(bounds, pieces[i].bounds);
        return bounds;
    };
    std::unordered_map<const void*, std::size_t> starts;
    for (std::size_t i = 0; i < snapshots.size(); ++i) starts.emplace(snapshots[i].owners.front(), i);
    // The snapshot that stands for the pieces from `first` on, if one does, and all of them have stayed as they were.
    const auto standingFor = [&](std::size_t first, std::size_t end) -> std::optional<std::size_t> {
        const auto found = starts.find(pieces[first].owner);
        if (found == starts.end()) return std::nullopt;
        const Snapshot& snapshot = snapshots[found->second];
        if (snapshot.owners.size() > end - first) return std::nullopt;
        for (std::size_t i = 0; i < snapshot.owners.size(); ++i) {
            const Piece& piece = pieces[first + i];
            if (piece.owner != snapshot.owners[i] || piece.steadyFrames < submitted - snapshot.frame)
                return std::nullopt;
        }
        return found->second;
    };
    // The run that would spare the most.
    std::optional<std::pair<std::size_t, std::size_t>> wanted;
    long most = kWorthASnapshot;
    const auto consider = [&](std::size_t first, std::size_t end) {
        if (first >= end) return;
        const platform::PixelRect bounds = boundsOf(first, end);
        // Its clear cells are left out when it is drawn, so it costs what the cells that its pieces reach hold.
        const glm::ivec2 low{bounds.x / kCellPixels, bounds.y / kCellPixels};
        const glm::ivec2 count =
            glm::ivec2{(bounds.x + bounds.width - 1) / kCellPixels, (bounds.y + bounds.height - 1) / kCellPixels} -
            low + 1;
        isReached.assign(static_cast<std::size_t>(count.x) * static_cast<std::size_t>(count.y), false);
        for (std::size_t i = first; i < end; ++i) {
            const platform::PixelRect& box = pieces[i].bounds;
            if (IsEmpty(box)) continue;
            for (int y = box.y / kCellPixels; y <= (box.y + box.height - 1) / kCellPixels; ++y) {
                for (int x = box.x / kCellPixels; x <= (box.x + box.width - 1) / kCellPixels; ++x) {
                    isReached[(static_cast<std::size_t>(y - low.y) * static_cast<std::size_t>(count.x)) +
                              static_cast<std::size_t>(x - low.x)] = true;
                }
            }
        }
        long spared = 0;
        for (const platform::PixelRect& area : areas) {
            for (std::size_t cell = 0; cell < isReached.size(); ++cell) {
                if (!isReached[cell]) continue;
                const glm::ivec2 at =
                    low + glm::ivec2{static_cast<int>(cell) % count.x, static_cast<int>(cell) / count.x};
                const platform::PixelRect part{at.x * kCellPixels, at.y * kCellPixels, kCellPixels, kCellPixels};
                spared -= Area(Intersection(Intersection(part, bounds), area)) * kSnapshotPixelTenths;
            }
            for (std::size_t i = first; i < end; ++i) {
                spared += Area(Intersection(pieces[i].bounds, area)) * (pieces[i].isCopy ? kSnapshotPixelTenths : 10);
            }
        }
        if (spared / 10 > most) {
            most = spared / 10;
            wanted = {first, end};
        }
    };
    for (std::size_t first = 0; first < pieces.size();) {
        if (!isSteady(first)) {
            ++first;
            continue;
        }
        std::size_t end = first + 1;
        while (end < pieces.size() && isSteady(end)) ++end;
        std::size_t gap = first;
        for (std::size_t i = first; i < end;) {
            const std::optional<std::size_t> found = standingFor(i, end);
            if (!found) {
                ++i;
                continue;
            }
            consider(gap, i);
            snapshotUses.push_back({i, i + snapshots[*found].owners.size(), *found});
            i = gap = snapshotUses.back().end;
        }
        consider(gap, end);
        first = end;
    }

    // The others go.
    std::vector<Snapshot> kept;
    for (SnapshotUse& use : snapshotUses) {
        kept.push_back(std::move(snapshots[use.snapshot]));
        use.snapshot = kept.size() - 1;
    }
    snapshots = std::move(kept);
    if (!wanted || snapshots.size() >= kMostSnapshots || isAllChanged) return;
    const auto [first, end] = *wanted;
    const platform::PixelRect bounds = boundsOf(first, end);
    Snapshot& taken =
        snapshots.emplace_back(Snapshot{{}, bounds, renderer.CreateTarget(bounds.width, bounds.height), submitted});
    for (std::size_t i = first; i < end; ++i) taken.owners.push_back(pieces[i].owner);
    renderer.BeginDrawingInto(taken.picture);
    // What lies at the bottom of the frame is drawn over its colour, as in the window, and comes out the same.
    if (first == 0) renderer.Fill({0, 0, bounds.width, bounds.height}, drawing.clearColor);
    SubmitRange(pieces[first].firstIndex, pieces[end - 1].endIndex, bounds, &bounds);
    taken.MapCells(renderer.EndDrawingInto());
    const auto at = std::ranges::upper_bound(snapshotUses, first, std::less{}, &SnapshotUse::first);
    snapshotUses.insert(at, {first, end, snapshots.size() - 1});
}

void Painter::UseBackdrop(std::span<const platform::PixelRect> areas) {
    backdropEnd = 0;
    upperFirst = 0;
    const std::vector<Piece>& pieces = drawing.pieces;
    const platform::PixelSize size = renderer.OutputSize();
    const platform::PixelRect window{0, 0, size.width, size.height};
    if (!renderer.CanDrawInto() || areas.empty()) {
        backdrop.reset();
        upper.reset();
        return;
    }
    const auto straddles = [&](std::size_t end) {
        return std::ranges::any_of(snapshotUses,
                                   [&](const SnapshotUse& use) { return use.first < end && use.end > end; });
    };
    // The cells that the pieces reach are clear, and the rest opaque.
    const auto open = [&](std::span<const std::size_t> holes) {
        backdrop->firstCell = {};
        backdrop->cellCount = {(window.width + kCellPixels - 1) / kCellPixels,
                               (window.height + kCellPixels - 1) / kCellPixels};
        backdrop->cells.assign(
            static_cast<std::size_t>(backdrop->cellCount.x) * static_cast<std::size_t>(backdrop->cellCount.y),
            Snapshot::Cover::Opaque);
        isUnderUpper.assign(backdrop->cells.size(), 1);
        for (const std::size_t hole : holes) {
            const Piece& piece = pieces[hole];
            const platform::PixelRect bounds = Intersection(piece.bounds, window);
            if (IsEmpty(bounds)) continue;
            const std::span<const Vec2> outline{
                drawing.corners.begin() + static_cast<std::ptrdiff_t>(piece.firstCorner),
                drawing.corners.begin() + static_cast<std::ptrdiff_t>(piece.endCorner)};
            for (int y = bounds.y / kCellPixels; y <= (bounds.y + bounds.height - 1) / kCellPixels; ++y) {
                int left = bounds.x;
                int right = bounds.x + bounds.width - 1;
                if (!outline.empty()) {
                    // What the outline reaches across the cells' row, and a pixel either side, as the bounds do.
                    const auto top = static_cast<float>((y * kCellPixels) - 1);
                    const auto bottom = static_cast<float>(((y + 1) * kCellPixels) + 1);
                    Rect reach{{std::numeric_limits<float>::max(), top}, {std::numeric_limits<float>::lowest(), top}};
                    for (std::size_t i = 0; i < outline.size(); ++i) {
                        const Vec2& a = outline[i];
                        const Vec2& b = outline[(i + 1) % outline.size()];
                        if (a.y >= top && a.y <= bottom) reach.Include(a);
                        for (const float edge : {top, bottom}) {
                            if ((a.y < edge) != (b.y < edge))
                                reach.Include({a.x + ((b.x - a.x) * (edge - a.y) / (b.y - a.y)), edge});
                        }
                    }
                    if (reach.max.x < reach.min.x) continue;
                    left = std::max(left, static_cast<int>(std::floor(reach.min.x)) - 2);
                    right = std::min(right, static_cast<int>(std::ceil(reach.max.x)) + 1);
                    if (right < left) continue;
                }
                for (int x = left / kCellPixels; x <= right / kCellPixels; ++x) {
                    const std::size_t cell =
                        (static_cast<std::size_t>(y) * static_cast<std::size_t>(backdrop->cellCount.x)) +
                        static_cast<std::size_t>(x);
                    backdrop->cells[cell] = Snapshot::Cover::Clear;
                    if (hole >= upperFirst) isUnderUpper[cell] = 0;
                }
            }
        }
    };
    // A frame that has just taken a snapshot leaves the backdrop to the next, as taking either costs it much, and one
    // in which all has changed tells nothing of what will stay.
    const bool mayTake =
        (!backdropTaken || submitted >= *backdropTaken + backdropWait) &&
        std::ranges::none_of(snapshots, [&](const Snapshot& taken) { return taken.frame == submitted; }) &&
        !isAllChanged;
    std::vector<std::size_t> holes;
    if (backdrop && backdrop->bounds == window) {
        std::size_t next = 0;
        std::size_t end = 0;
        bool isAsItWas = true;
        std::size_t upperAt = 0;
        for (; isAsItWas && end < pieces.size() && next < backdrop->owners.size(); ++end) {
            if (pieces[end].owner != backdrop->owners[next]) {
                holes.push_back(end);
                continue;
            }
            isAsItWas = pieces[end].steadyFrames >= submitted - backdrop->frame;
            if (upper && next == backdrop->owners.size() - upper->owners.size()) upperAt = end;
            ++next;
        }
        // One that has settled since, among them or just above them, is left out no longer where it is drawn again.
        const auto hasSettled = [&](std::size_t i) {
            return pieces[i].steadyFrames >= kFramesBeforeSnapshot &&
                   std::ranges::any_of(areas, [&](const platform::PixelRect& area) {
                       return !IsEmpty(Intersection(pieces[i].bounds, area));
                   });
        };
        const bool mayGrow = std::ranges::any_of(holes, hasSettled) || (end < pieces.size() && hasSettled(end));
        if (isAsItWas && !(mayGrow && mayTake) && next == backdrop->owners.size() && !straddles(end)) {
            backdropEnd = end;
            upperFirst = upper ? upperAt : end;
            open(holes);
            return;
        }
    }
    backdrop.reset();
    upper.reset();
    if (!mayTake) return;

    // The pieces before the one that changes and is the most worth leaving out, beside what stays the same under
    // and among them.
    const auto isSteady = [&](std::size_t i) { return pieces[i].steadyFrames >= kFramesBeforeSnapshot; };
    // Each steady piece's pixels within each area, and those of them in the holes so far, which grow as holes come.
    const std::size_t areaCount = areas.size();
    std::vector<long> inArea(pieces.size() * areaCount);
    std::vector<long> inHoles(inArea.size(), 0);
    std::vector<long> holesInArea(areaCount, 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t a = 0; a < areaCount; ++a) {
            inArea[(i * areaCount) + a] = Area(Intersection(pieces[i].bounds, areas[a]));
        }
    }
    const auto weight = [&](std::size_t i) { return pieces[i].isCopy ? kSnapshotPixelTenths : 10; };
    const auto outside = [&](std::size_t i, std::size_t a) {
        return std::max(0L, inArea[(i * areaCount) + a] - inHoles[(i * areaCount) + a]) * weight(i);
    };
    const auto overlap = [&](std::size_t i, std::size_t hole, std::size_t a) {
        return Area(Intersection(Intersection(pieces[i].bounds, pieces[hole].bounds), areas[a]));
    };
    // In tenths of pixels.
    long sparedOfSteady = 0;
    std::optional<std::size_t> wanted;
    long most = kWorthASnapshot;
    holes.clear();
    for (std::size_t end = 1; end <= pieces.size(); ++end) {
        const std::size_t last = end - 1;
        if (isSteady(last)) {
            for (std::size_t a = 0; a < areaCount; ++a) {
                for (const std::size_t hole : holes) inHoles[(last * areaCount) + a] += overlap(last, hole, a);
                sparedOfSteady += outside(last, a);
            }
        } else {
            // Many that change leave little to spare, and would take long to weigh.
            if (holes.size() == kMostHoles) break;
            holes.push_back(last);
            for (std::size_t a = 0; a < areaCount; ++a) {
                holesInArea[a] += inArea[(last * areaCount) + a];
                for (std::size_t i = 0; i < last; ++i) {
                    if (!isSteady(i)) continue;
                    sparedOfSteady -= outside(i, a);
                    inHoles[(i * areaCount) + a] += overlap(i, last, a);
                    sparedOfSteady += outside(i, a);
                }
            }
        }
        if ((end < pieces.size() && isSteady(end)) || holes.empty() || straddles(end)) continue;
        long spared = sparedOfSteady;
        for (std::size_t a = 0; a < areaCount; ++a) {
            spared -= (Area(areas[a]) - std::min(holesInArea[a], Area(areas[a]))) * kSnapshotPixelTenths;
        }
        if (spared / 10 > most) {
            most = spared / 10;
            wanted = end;
        }
    }
    if (!wanted) return;
    const bool isSoon = backdropTaken && submitted < *backdropTaken + kLongestBackdropWait;
    backdropWait = isSoon ? std::clamp(backdropWait * 2, kFirstBackdropWait, kLongestBackdropWait) : 0;
    backdropTaken = submitted;
    backdrop = Snapshot{{}, window, renderer.CreateTarget(window.width, window.height), submitted};
    // The runs of steady pieces from `from` to the backdrop's end, into a picture that keeps whose they are.
    const auto drawSteady = [&](Snapshot& into, std::size_t from) {
        for (std::size_t first = from; first < *wanted;) {
            if (!isSteady(first)) {
                ++first;
                continue;
            }
            std::size_t end = first + 1;
            while (end < *wanted && isSteady(end)) ++end;
            for (std::size_t i = first; i < end; ++i) into.owners.push_back(pieces[i].owner);
            SubmitRange(pieces[first].firstIndex, pieces[end - 1].endIndex, window, &window);
            first = end;
        }
    };
    renderer.BeginDrawingInto(backdrop->picture);
    renderer.Fill(window, drawing.clearColor);
    drawSteady(*backdrop, 0);
    // It is opaque, as it was drawn over the frame's colour, and its cells are those that change.
    renderer.EndDrawingInto(platform::Renderer::ReadBack::No);
    backdropEnd = *wanted;
    holes.clear();
    for (std::size_t i = 0; i < backdropEnd; ++i) {
        if (!isSteady(i)) holes.push_back(i);
    }
    upperFirst = backdropEnd;
    // What lies over the first of them, as those that a few pieces which change low in the frame reach are drawn
    // again: a searchlight behind a skyline, say.
    std::size_t above = holes.front() + 1;
    while (above < backdropEnd && !isSteady(above)) ++above;
    if (above < backdropEnd) {
        upper = Snapshot{{}, window, renderer.CreateTarget(window.width, window.height), submitted};
        renderer.BeginDrawingInto(upper->picture);
        drawSteady(*upper, above);
        upper->MapCells(renderer.EndDrawingInto());
        upperFirst = above;
    }
    open(holes);
}

void Painter::SubmitWithin(const platform::PixelRect& area) {
    if (backdropEnd == 0) return SubmitPieces(area, 0, drawing.pieces.size());
    // Where nothing that changes lies among them, the backdrop stands for the pieces at the bottom of the frame.
    const auto laterUse = std::ranges::lower_bound(snapshotUses, backdropEnd, std::less{}, &SnapshotUse::first);
    const auto later = static_cast<std::size_t>(laterUse - snapshotUses.begin());
    DrawSnapshot(*backdrop, later, std::span{&area, 1});
    // Where only the pieces under the upper picture change, they are drawn and it over them. Its opaque cells need
    // nothing under them.
    const auto isHole = [&](glm::ivec2 cell) { return backdrop->At(cell) == Snapshot::Cover::Clear; };
    const auto isUnder = [&](glm::ivec2 cell) {
        return upper && isHole(cell) &&
               isUnderUpper[(static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(backdrop->cellCount.x)) +
                            static_cast<std::size_t>(cell.x)] != 0;
    };
    // Each part starts with what is opaque, so that it comes out the same where parts overlap.
    std::vector<platform::PixelRect> under = CellRunsWhere(
        area, [&](glm::ivec2 cell) { return isUnder(cell) && upper->At(cell) != Snapshot::Cover::Opaque; });
    JoinAreas(under);
    for (const platform::PixelRect& part : under) {
        SubmitPieces(part, 0, upperFirst);
        DrawSnapshot(*upper, later, std::span{&part, 1});
    }
    // The parts hold whole cells of the area, whose middles may lie outside it at its edge.
    const auto isInPart = [&](glm::ivec2 cell) {
        const platform::PixelRect seen =
            Intersection({cell.x * kCellPixels, cell.y * kCellPixels, kCellPixels, kCellPixels}, area);
        return std::ranges::any_of(under,
                                   [&](const platform::PixelRect& part) { return !IsEmpty(Intersection(part, seen)); });
    };
    if (upper) {
        DrawSnapshot(*upper, later, CellRunsWhere(area, [&](glm::ivec2 cell) {
            return isUnder(cell) && upper->At(cell) == Snapshot::Cover::Opaque && !isInPart(cell);
        }));
    }
    // The rest drawn whole, each over the frame's colour, so that it comes out the same where they overlap one another
    // or those above.
    std::vector<platform::PixelRect> holes =
        CellRunsWhere(area, [&](glm::ivec2 cell) { return isHole(cell) && !isUnder(cell); });
    JoinAreas(holes);
    for (const platform::PixelRect& hole : holes) {
        SubmitPieces(hole, 0, backdropEnd);
    }
    SubmitPieces(area, backdropEnd, drawing.pieces.size());
}

void Painter::SubmitPieces(const platform::PixelRect& area, std::size_t first, std::size_t end) {
    const std::vector<Piece>& pieces = drawing.pieces;
    if (first == 0 && !HidesFrameColor(area, end)) renderer.Fill(area, drawing.clearColor);
    if (first >= end) return;
    // Pieces that lie under the opaque middle of a snapshot drawn after them are drawn only around it.
    const auto submitUnder = [&](std::size_t from, std::size_t to, std::size_t endPiece) {
        platform::PixelRect hidden{};
        for (const SnapshotUse& later : snapshotUses) {
            if (later.first < endPiece) continue;
            const platform::PixelRect part = Intersection(snapshots[later.snapshot].opaque, area);
            if (Area(part) > Area(hidden)) hidden = part;
        }
        SubmitRange(from, to, area, nullptr, hidden);
    };
    std::size_t next = pieces[first].firstIndex;
    for (std::size_t use = 0; use < snapshotUses.size(); ++use) {
        if (snapshotUses[use].first < first || snapshotUses[use].end > end) continue;
        submitUnder(next, pieces[snapshotUses[use].first].firstIndex, snapshotUses[use].first);
        next = pieces[snapshotUses[use].end - 1].endIndex;
        DrawSnapshot(snapshots[snapshotUses[use].snapshot], use + 1, std::span{&area, 1});
    }
    submitUnder(next, pieces[end - 1].endIndex, end);
}

bool Painter::HidesFrameColor(const platform::PixelRect& area, std::size_t end) const {
    if (!snapshotUses.empty() && snapshotUses.front().first == 0 && snapshotUses.front().end <= end) {
        const Snapshot& first = snapshots[snapshotUses.front().snapshot];
        return first.picture.IsOpaque() && Intersection(first.bounds, area) == area;
    }
    // The parts of the area that the opaque pieces at the bottom of the frame leave uncovered.
    std::vector<platform::PixelRect> open{area};
    std::vector<platform::PixelRect> left;
    for (const Piece& piece : std::span{drawing.pieces}.first(std::min(end, drawing.pieces.size()))) {
        if (open.empty() || IsEmpty(piece.opaque)) break;
        left.clear();
        for (const platform::PixelRect& part : open) {
            const platform::PixelRect covered = Intersection(part, piece.opaque);
            if (IsEmpty(covered)) {
                left.push_back(part);
                continue;
            }
            for (const platform::PixelRect& around : Around(part, covered)) {
                if (!IsEmpty(around)) left.push_back(around);
            }
        }
        std::swap(open, left);
    }
    return open.empty();
}

std::vector<platform::PixelRect> Painter::CellRuns(const Snapshot& snapshot, Snapshot::Cover cover,
                                                   const platform::PixelRect& area, std::size_t laterUse) const {
    using Cover = Snapshot::Cover;
    std::vector<platform::PixelRect> runs;
    const platform::PixelRect& bounds = snapshot.bounds;
    const platform::PixelRect clip = Intersection(bounds, area);
    if (IsEmpty(clip)) return runs;
    const auto cellOf = [](glm::ivec2 cell, const platform::PixelRect& within) {
        return Intersection({cell.x * kCellPixels, cell.y * kCellPixels, kCellPixels, kCellPixels}, within);
    };
    const auto isHidden = [&](glm::ivec2 cell, const platform::PixelRect& part) {
        for (std::size_t later = laterUse; later < snapshotUses.size(); ++later) {
            const Snapshot& over = snapshots[snapshotUses[later].snapshot];
            if (over.At(cell) == Cover::Opaque && Intersection(cellOf(cell, over.bounds), part) == part) return true;
        }
        return false;
    };
    const glm::ivec2 low{clip.x / kCellPixels, clip.y / kCellPixels};
    const glm::ivec2 high{(clip.x + clip.width - 1) / kCellPixels, (clip.y + clip.height - 1) / kCellPixels};
    for (int y = low.y; y <= high.y; ++y) {
        std::optional<platform::PixelRect> run;
        const auto endRun = [&] {
            if (run) runs.push_back(*run);
            run.reset();
        };
        for (int x = low.x; x <= high.x; ++x) {
            const platform::PixelRect part = cellOf({x, y}, clip);
            if (snapshot.At({x, y}) != cover || (cover != Cover::Clear && isHidden({x, y}, part))) {
                endRun();
                continue;
            }
            run = run ? Union(*run, part) : part;
        }
        endRun();
    }
    return runs;
}

std::vector<platform::PixelRect> Painter::CellRunsWhere(const platform::PixelRect& area,
                                                        const std::function<bool(glm::ivec2)>& isWanted) const {
    std::vector<platform::PixelRect> runs;
    if (IsEmpty(area)) return runs;
    const glm::ivec2 low{area.x / kCellPixels, area.y / kCellPixels};
    const glm::ivec2 high{(area.x + area.width - 1) / kCellPixels, (area.y + area.height - 1) / kCellPixels};
    for (int y = low.y; y <= high.y; ++y) {
        std::optional<platform::PixelRect> run;
        for (int x = low.x; x <= high.x + 1; ++x) {
            if (x <= high.x && isWanted({x, y})) {
                const platform::PixelRect part =
                    Intersection({x * kCellPixels, y * kCellPixels, kCellPixels, kCellPixels}, area);
                run = run ? Union(*run, part) : part;
            } else if (run) {
                runs.push_back(*run);
                run.reset();
            }
        }
    }
    return runs;
}

// Its opaque cells replace what is under them, its clear ones are left out, and so are those that a later snapshot's
// opaque cells hide. The cells' edges lie between pixels, so that they cover each pixel once, as the whole would.
void Painter::DrawSnapshot(const Snapshot& snapshot, std::size_t laterUse, std::span<const platform::PixelRect> areas) {
    using Cover = Snapshot::Cover;
    const platform::PixelRect& bounds = snapshot.bounds;
    // The quads lie within the areas, so that the clip need only hold them all.
    std::optional<platform::PixelRect> clip;
    for (const platform::PixelRect& area : areas) {
        const platform::PixelRect part = Intersection(bounds, area);
        if (!IsEmpty(part)) clip = clip ? Union(*clip, part) : part;
    }
    if (!clip) return;
    const auto width = static_cast<float>(bounds.width);
    const auto height = static_cast<float>(bounds.height);
    constexpr platform::Pixel kOpaque{255, 255, 255, 255};
    renderer.SetClip(*clip);
    for (const Cover cover : {Cover::Opaque, Cover::Partly}) {
        cellVertices.clear();
        cellIndices.clear();
        for (const platform::PixelRect& area : areas) {
            for (const platform::PixelRect& run :
                 JoinTileRows(CellRuns(snapshot, cover, Intersection(bounds, area), laterUse))) {
                const auto first = static_cast<int>(cellVertices.size());
                const auto left = static_cast<float>(run.x);
                const auto top = static_cast<float>(run.y);
                const auto right = static_cast<float>(run.x + run.width);
                const auto bottom = static_cast<float>(run.y + run.height);
                // Upside down in the picture.
                const auto u = [&](float x) { return (x - static_cast<float>(bounds.x)) / width; };
                const auto v = [&](float y) { return (static_cast<float>(bounds.y) + height - y) / height; };
                cellVertices.insert(cellVertices.end(), {{left, top, kOpaque, u(left), v(top)},
                                                         {right, top, kOpaque, u(right), v(top)},
                                                         {right, bottom, kOpaque, u(right), v(bottom)},
                                                         {left, bottom, kOpaque, u(left), v(bottom)}});
                cellIndices.insert(cellIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        }
        renderer.Draw(&snapshot.picture, cover == Cover::Opaque ? Blend::Replace : Blend::Normal, cellVertices,
                      cellIndices);
    }
}

void Painter::Snapshot::MapCells(const platform::Bitmap& drawn) {
    firstCell = {bounds.x / kCellPixels, bounds.y / kCellPixels};
    cellCount = glm::ivec2{(bounds.x + bounds.width - 1) / kCellPixels, (bounds.y + bounds.height - 1) / kCellPixels} -
                firstCell + 1;
    // Whether any pixel of a cell is seen, and whether all of them are opaque.
    std::vector<std::uint8_t> isAny(static_cast<std::size_t>(cellCount.x * cellCount.y), 0);
    std::vector<std::uint8_t> isAll(isAny.size(), 1);
    for (int row = 0; row < drawn.height; ++row) {
        // The picture is upside down.
        const int cellRow = (bounds.y + drawn.height - 1 - row) / kCellPixels - firstCell.y;
        const platform::Pixel* pixel =
            &drawn.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(drawn.width)];
        for (int column = 0, cell = cellRow * cellCount.x; column < drawn.width; ++cell) {
            const int end =
                std::min(drawn.width, (firstCell.x + 1 + cell - cellRow * cellCount.x) * kCellPixels - bounds.x);
            std::uint8_t any = 0;
            std::uint8_t all = 255;
            for (; column < end; ++column, ++pixel) {
                any |= pixel->a;
                all &= pixel->a;
            }
            isAny[static_cast<std::size_t>(cell)] |= static_cast<std::uint8_t>(any != 0);
            isAll[static_cast<std::size_t>(cell)] &= static_cast<std::uint8_t>(all == 255);
        }
    }
    cells.resize(isAny.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = isAny[i] == 0 ? Cover::Clear : isAll[i] != 0 ? Cover::Opaque : Cover::Partly;
    }
    // The largest box of opaque cells: row by row, how many opaque cells stand above each, and the widest box that
    // those heights hold.
    opaque = {};
    std::vector<int> heights(static_cast<std::size_t>(cellCount.x) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < cellCount.y; ++y) {
        for (int x = 0; x < cellCount.x; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(cellCount.x)) + static_cast<std::size_t>(x);
            heights[static_cast<std::size_t>(x)] =
                cells[at] == Cover::Opaque ? heights[static_cast<std::size_t>(x)] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= cellCount.x; ++x) {
            while (!rising.empty() &&
                   heights[static_cast<std::size_t>(rising.back())] >= heights[static_cast<std::size_t>(x)]) {
                const int height = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const platform::PixelRect box =
                    Intersection({(firstCell.x + left) * kCellPixels, (firstCell.y + y - height + 1) * kCellPixels,
                                  (x - left) * kCellPixels, height * kCellPixels},
                                 bounds);
                if (Area(box) > Area(opaque)) opaque = box;
            }
            rising.push_back(x);
        }
    }
}

Painter::Snapshot::Cover Painter::Snapshot::At(glm::ivec2 cell) const {
    const glm::ivec2 at = cell - firstCell;
    if (at.x < 0 || at.y < 0 || at.x >= cellCount.x || at.y >= cellCount.y) return Cover::Clear;
    return cells[(static_cast<std::size_t>(at.y) * static_cast<std::size_t>(cellCount.x)) +
                 static_cast<std::size_t>(at.x)];
}

void Painter::SubmitRange(std::size_t first, std::size_t end, const platform::PixelRect& area,
                          const platform::PixelRect* into, const platform::PixelRect& hidden) {
    if (first >= end) return;
    const auto after = std::ranges::upper_bound(batches, first, std::less{}, &Batch::firstIndex);
    for (auto i = static_cast<std::size_t>(after - batches.begin()) - 1; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        if (batch.firstIndex >= end) break;
        const std::size_t endVertex = i + 1 < batches.size() ? batches[i + 1].firstVertex : vertices.size();
        const std::size_t endIndex = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        const std::size_t from = std::max(first, batch.firstIndex);
        const std::size_t to = std::min(end, endIndex);
        platform::PixelRect clip = Intersection(batch.clip, area);
        if (from >= to || IsEmpty(clip) || IsEmpty(Intersection(batch.bounds, area))) continue;
        std::span<const platform::PixelVertex> shape{vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex),
                                                     vertices.begin() + static_cast<std::ptrdiff_t>(endVertex)};
        if (into) {
            // Upside down in the snapshot, from its top left corner.
            const auto height = static_cast<float>(into->height);
            clip = {clip.x - into->x, into->height - (clip.y - into->y) - clip.height, clip.width, clip.height};
            moved.assign(shape.begin(), shape.end());
            for (platform::PixelVertex& vertex : moved) {
                vertex.x -= static_cast<float>(into->x);
                vertex.y = height - (vertex.y - static_cast<float>(into->y));
            }
            shape = moved;
        }
        const std::span<const int> corners = std::span{indices}.subspan(from, to - from);
        // Where much of it lies under what is hidden, it is drawn around that, which takes three calls more.
        const platform::PixelRect under = Intersection(Intersection(batch.bounds, clip), hidden);
        if (Area(under) < kWorthSplitting) {
            DrawWithin(clip, batch, shape, corners);
            continue;
        }
        for (const platform::PixelRect& around : Around(clip, under)) {
            if (!IsEmpty(around)) DrawWithin(around, batch, shape, corners);
        }
    }
}

void Painter::DrawWithin(const platform::PixelRect& clip, const Batch& batch,
                         std::span<const platform::PixelVertex> shape, std::span<const int> corners) {
    // A triangle whose box ends at the clip's edge covers no pixel's middle within it.
    const auto left = static_cast<float>(clip.x);
    const auto top = static_cast<float>(clip.y);
    const auto right = static_cast<float>(clip.x + clip.width);
    const auto bottom = static_cast<float>(clip.y + clip.height);
    reaching.clear();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const platform::PixelVertex& a = shape[static_cast<std::size_t>(corners[i])];
        const platform::PixelVertex& b = shape[static_cast<std::size_t>(corners[i + 1])];
        const platform::PixelVertex& c = shape[static_cast<std::size_t>(corners[i + 2])];
        if (std::max({a.x, b.x, c.x}) > left && std::min({a.x, b.x, c.x}) < right && std::max({a.y, b.y, c.y}) > top &&
            std::min({a.y, b.y, c.y}) < bottom) {
            reaching.insert(reaching.end(), corners.begin() + static_cast<std::ptrdiff_t>(i),
                            corners.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    }
    if (reaching.empty()) return;
    renderer.SetClip(clip);
    renderer.Draw(batch.texture, batch.blend, shape, reaching);
}

void Painter::SubmitBatches(std::size_t first) {
    for (std::size_t i = first; i < batches.size(); ++i) {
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
    if (sprite.IsSliced()) return DrawSliced(sprite, area, color);

    // Only the part of the picture that shows is filled, which spares a software renderer its clear margins.
    const SpriteTexture texture = TextureFor(sprite, area.Size());
    if (!texture) return DrawQuad(nullptr, area, kWholePicture, color);
    const Rect& seen = texture.seen;
    if (seen.IsEmpty()) return;
    const Rect part{area.At({seen.min.x, 1 - seen.max.y}), area.At({seen.max.x, 1 - seen.min.y})};
    // Where the picture is round, its clear corners change no pixel unless the quad replaces what is under it. Its
    // footprint's triangles cost the renderer more to set up than the pixels that they spare unless it is drawn large.
    const Transform toPixels = spaceToPixels * brush.transform;
    const float pixels =
        std::abs(Cross(toPixels(part.At({1, 0})) - toPixels(part.min), toPixels(part.At({0, 1})) - toPixels(part.min)));
    if (!texture.footprint || brush.blend == Blend::Replace ||
        pixels * texture.footprint->sparedShare <
            static_cast<float>(texture.footprint->triangles.size()) / 3 * kPixelsPerTriangle) {
        return DrawQuad(texture.texture, part, texture.Of(seen), color);
    }
    BoundVertices();
    // Only its footprint is filled.
    footprintVertices.clear();
    for (const Vec2& fraction : texture.footprint->corners) {
        footprintVertices.push_back({area.At({fraction.x, 1 - fraction.y}), texture.At(fraction), color});
    }
    DrawTriangles(texture.texture, footprintVertices, texture.footprint->triangles);
    const auto pixelOf = [&](const Vec2& fraction) { return toPixels(area.At({fraction.x, 1 - fraction.y})); };
    const std::size_t firstCorner = drawing.corners.size();
    Rect box{pixelOf(texture.outline.front()), pixelOf(texture.outline.front())};
    for (const Vec2& fraction : texture.outline) {
        box.Include(drawing.corners.emplace_back(pixelOf(fraction)));
    }
    BoundVertices(PixelBounds(box, ClipInPixels()));
    if (piece && piece->firstVertex + footprintVertices.size() == vertices.size()) {
        piece->firstCorner = firstCorner;
        piece->endCorner = drawing.corners.size();
        outlinedEnd = vertices.size();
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

    const SpriteTexture texture = TextureFor(sprite, size * scale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect uv{{uvs[x].x, 1 - uvs[y + 1].y}, {uvs[x + 1].x, 1 - uvs[y].y}};
            if (!cell.IsEmpty()) DrawQuad(texture.texture, cell, texture.Of(uv), color);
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

const platform::Texture* Painter::RampTexture(std::span<const Color> colors) {
    auto found = std::ranges::find_if(ramps, [&](const Ramp& ramp) { return std::ranges::equal(ramp.colors, colors); });
    if (found == ramps.end()) {
        platform::Bitmap bitmap(static_cast<int>(colors.size()), 1);
        std::ranges::transform(colors, bitmap.pixels.begin(), ToPixel);
        found = ramps.insert(ramps.end(),
                             {{colors.begin(), colors.end()}, renderer.Upload(bitmap, platform::Sampling::Nearest)});
    }
    found->lastFrame = frame;
    return &found->texture;
}

SpriteTexture Painter::TextureFor(Sprite sprite, Vec2 size) {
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
    const platform::PixelRect clip = ClipInPixels();
    batches.push_back({batchTexture, batchTexture ? batchTexture->Version() : 0, batchBlend, clip, batchVertex,
                       batchIndex, BoundsOf(std::span{vertices}.subspan(batchVertex), clip)});
    batchVertex = vertices.size();
    batchIndex = indices.size();
}

}  // namespace engine
