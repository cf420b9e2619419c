#pragma once

#include <functional>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Static.h"
#include "engine/base/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/Stacking.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

using platform::Blend;

/// `uv` runs from 0 to 1 over the picture, from its top left corner.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Draws the scene, gathering the triangles of neighbours that share a texture into one call.
class Painter {
public:
    /// What every shape passes through. It is set afresh for each visual, which may change it as it likes.
    struct Brush {
        /// From the shape's own space to the world, or to the canvas.
        Transform transform;
        Color tint;
        Blend blend = Blend::Normal;
    };

    explicit Painter(platform::Renderer& renderer);

    /// Reads the scene and changes nothing in it. The pictures that it has not drawn before are loaded all at once, and
    /// the scene is then drawn again, so that no frame shows them missing. Gives the parts of the window that differ
    /// from the last frame, which are all that need be shown: none when it looks the same, and the whole window when
    /// `evenIfSame` or when the frames cannot be told apart.
    std::span<const platform::PixelRect> DrawScene(bool evenIfSame = false);
    /// As `DrawScene`, but waits for the finer pictures that are still being decoded, so that what is drawn does not
    /// depend on the speed of the machine.
    void DrawSceneSettled();

    /// Readies the visuals of the object and of all below it, shown or not, when the next frame is drawn: for a popup
    /// that has been built ahead of its opening, so that the frame that opens it has less to do.
    static void PrepareAhead(const Object& root);

    /// Stretches the sprite over `area`. A nine-slice keeps its borders, or shrinks them where they would meet.
    void DrawSprite(Sprite sprite, const Rect& area, Color color = kWhite);

    /// How long one unit of a nine-slice's borders is when it is drawn at this size.
    float BorderScale(Sprite sprite, Vec2 size) const;

    /// `uv.min` goes to the top left corner of `area`. Without a texture the quad is plainly coloured.
    /// A texture that `TextureFor` has not given yet draws nothing that is seen.
    void DrawQuad(const platform::Texture* texture, const Rect& area, const Rect& uv, Color color = kWhite);
    void DrawTriangles(const platform::Texture* texture, std::span<const Vertex> shape, std::span<const int> corners);

    /// The texture for drawing the sprite at this size through the brush: none while it is being loaded.
    SpriteTexture TextureFor(Sprite sprite, Vec2 size);

    /// A picture one pixel high that runs through these colours from left to right, for shading along a shape. It is
    /// read at the nearest pixel, so it needs enough colours that a pixel of it is no wider than one of the screen. The
    /// last few asked for are kept.
    const platform::Texture* RampTexture(std::span<const Color> colors);

    GlyphAtlas& Glyphs() { return glyphs; }

    /// The part of the brush's tint that comes from the canvas groups, and not from the visual's own colour.
    Color GroupTint() const { return groupTint; }

    /// How many pixels one unit of the brush's space covers.
    float PixelsPerUnit() const;

    /// How long one unit of art is: 1 on a canvas, and less in the world.
    float ArtScale() const { return artScale; }

    /// The part of the brush's space that can be seen, for leaving out what cannot.
    Rect VisibleArea() const;

    Brush brush;

private:
    /// Triangles that share a texture, a blend and a clip: one call of the renderer.
    struct Batch {
        const platform::Texture* texture;
        /// Of the texture as it was drawn, which tells the frames apart even once it is gone: 0 for none.
        std::uint64_t textureVersion;
        Blend blend;
        platform::PixelRect clip;
        std::size_t firstVertex;
        std::size_t firstIndex;
        /// The pixels that its triangles may touch, within its clip.
        platform::PixelRect bounds;
    };

    /// The triangles of one visual, or of one chunk of the static layers, in a frame.
    struct Piece {
        /// What drew it, which finds it again in the next frame.
        const void* owner;
        std::size_t firstVertex;
        std::size_t endVertex;
        std::size_t firstIndex;
        std::size_t endIndex;
        /// The pixels that it may touch.
        platform::PixelRect bounds;
        /// How many frames in a row before this one have drawn it as it is now.
        int steadyFrames = 0;
        /// Its pixels are copied from a texture that was drawn into, which a snapshot of it would only copy again.
        bool isCopy = false;
        /// Where it is one picture with an outline, that outline in the window's pixels, in `corners`.
        std::size_t firstCorner = 0;
        std::size_t endCorner = 0;
        /// What of the window it fills with opaque pixels of its own: a chunk of the static layers that holds no clear
        /// pixel fills its square.
        platform::PixelRect opaque{};
    };

    /// A run of pieces that have been drawn the same for a while, drawn once into a picture of their own that then
    /// stands in for them. It is upside down, as a target's rows run the other way from the window's, so that its
    /// triangles cover the pixels that they would in the window.
    struct Snapshot {
        /// What a cell of the window's grid holds of it.
        enum class Cover : std::uint8_t { Clear, Partly, Opaque };

        std::vector<const void*> owners;
        platform::PixelRect bounds;
        platform::Texture picture;
        /// The frame that it was drawn in.
        long frame;
        /// Of the cells that it reaches into, row by row from `firstCell`.
        std::vector<Cover> cells;
        glm::ivec2 firstCell{};
        glm::ivec2 cellCount{};
        /// The largest box of its opaque cells, which hides all under it.
        platform::PixelRect opaque;

        /// Reads what each cell holds from the picture as it was drawn.
        void MapCells(const platform::Bitmap& drawn);
        Cover At(glm::ivec2 cell) const;
    };

    /// A snapshot that stands in for pieces `first` to `end` of this frame.
    struct SnapshotUse {
        std::size_t first;
        std::size_t end;
        /// In `snapshots`.
        std::size_t snapshot;
    };

    /// All that a frame gives the renderer.
    struct Drawing {
        std::vector<Batch> batches;
        /// Of all the batches; each batch's indices count from its first vertex.
        std::vector<platform::PixelVertex> vertices;
        std::vector<int> indices;
        std::vector<Piece> pieces;
        std::vector<Vec2> corners;
        platform::Pixel clearColor;
    };

    /// A square of the static layers' pixels, a whole number of pixels from their origin.
    struct Chunk {
        glm::ivec2 index;
        /// Empty where nothing is drawn.
        platform::Texture texture;
        int lastFrame = 0;
    };

    /// Static layers that lie one on another, drawn into chunks once, at the scale of the window.
    struct LayerCache {
        std::vector<Lifetime> layers;
        /// From the layers' space to the pixels, with their origin at the top left of chunk 0.
        Transform toPixels;
        std::vector<Chunk> chunks;
        /// The last in which they were drawn.
        int frame = 0;
    };

    struct Ramp {
        std::vector<Color> colors;
        platform::Texture texture;
        int lastFrame = 0;
    };

    void PrepareWhatIsAhead();
    /// Gathers the frame's batches, and gives the renderer nothing yet.
    void Record();
    /// The end of the run of static layers that starts at `first`, which can be drawn from the cache: `first` when
    /// there are fewer than two.
    std::size_t EndOfStaticLayers(std::span<const Stacked> stack, std::size_t first) const;
    /// False when a chunk could not be finished this time, as its pictures are still being loaded.
    bool DrawStaticLayers(std::span<const Stacked> layers);
    /// Empty if a picture is missing.
    std::optional<Chunk> DrawChunk(std::span<const Stacked> layers, glm::ivec2 index);
    /// `clipPixels` in whole pixels.
    platform::PixelRect ClipInPixels() const;
    void BeginPiece(const void* owner);
    /// Adds to the piece's bounds what the vertices since the last call may touch: all that they cover, or only this
    /// part of it, when the rest is clear.
    void BoundVertices(std::optional<platform::PixelRect> seen = std::nullopt);
    void EndPiece();
    /// Draws the frame, only what differs from the last one where the window keeps that, and gives what differs.
    std::span<const platform::PixelRect> SubmitChanges(bool evenIfSame);
    /// The parts of the window in which this frame may differ from the last: the whole when they cannot be compared.
    /// Counts the frames that each piece has been steady.
    std::vector<platform::PixelRect> ChangedAreas(const platform::PixelRect& window);
    bool IsSameAsShown(const Piece& piece, const Piece& shownPiece) const;
    /// Roughly, in pixels, that of drawing the areas again.
    long CostOfDrawing(const std::vector<platform::PixelRect>& areas) const;
    /// Keeps the snapshots whose pieces are still as they were, and takes one of a run that would spare much of the
    /// drawing of `areas`.
    void UseSnapshots(std::span<const platform::PixelRect> areas);
    /// Keeps the backdrop while its pieces are as they were, or takes one where it would spare much of the drawing of
    /// `areas`.
    void UseBackdrop(std::span<const platform::PixelRect> areas);
    /// Draws the frame within `area`, over what was there.
    void SubmitWithin(const platform::PixelRect& area);
    /// Pieces `first` to `end` within `area`, over what was there, or over the frame's colour from the first.
    void SubmitPieces(const platform::PixelRect& area, std::size_t first, std::size_t end);
    /// Whether what the frame draws first, up to piece `end`, hides its colour throughout the area.
    bool HidesFrameColor(const platform::PixelRect& area, std::size_t end) const;
    /// The cells of a snapshot that hold something and that no opaque cell of the snapshots used from `laterUse` on
    /// hides, within the areas, which do not overlap.
    void DrawSnapshot(const Snapshot& snapshot, std::size_t laterUse, std::span<const platform::PixelRect> areas);
    /// The parts of `area` that are cells of the snapshot with this cover, each row's runs of them, in order. Those of
    /// the snapshots used from `laterUse` on that are opaque hide any but clear ones.
    std::vector<platform::PixelRect> CellRuns(const Snapshot& snapshot, Snapshot::Cover cover,
                                              const platform::PixelRect& area, std::size_t laterUse) const;
    /// The parts of `area` that are the window's cells that are wanted, each row's runs of them.
    std::vector<platform::PixelRect> CellRunsWhere(const platform::PixelRect& area,
                                                   const std::function<bool(glm::ivec2)>& isWanted) const;
    /// The triangles from index `first` to `end`, within `area`, or into a snapshot of `into`, and around what is
    /// `hidden` where that spares much.
    void SubmitRange(std::size_t first, std::size_t end, const platform::PixelRect& area,
                     const platform::PixelRect* into = nullptr, const platform::PixelRect& hidden = {});
    void SubmitBatches(std::size_t first);
    /// Gives the renderer only the triangles that reach into the clip: it would shade none of the others' pixels, but
    /// it would still set them up, which a software renderer pays for.
    void DrawWithin(const platform::PixelRect& clip, const Batch& batch, std::span<const platform::PixelVertex> shape,
                    std::span<const int> corners);
    void DrawSliced(Sprite sprite, const Rect& area, Color color);
    void SetClip(const Rect& screenArea);
    void Flush();

    static inline Static<std::vector<Ref<const Object>>> ahead;

    platform::Renderer& renderer;
    /// Before the two that pack their pictures into it.
    Atlas atlas;
    SpriteTextures sprites;
    GlyphAtlas glyphs;

    Transform spaceToPixels;
    float artScale = 1;
    Color groupTint;
    Rect clipPixels;

    LayerCache layerCache;
    int frame = 0;
    /// In a list, as the batches point to their textures.
    std::list<Ramp> ramps;

    Color clearColor;
    const platform::Texture* batchTexture = nullptr;
    Blend batchBlend = Blend::Normal;
    Drawing drawing;
    std::vector<Batch>& batches = drawing.batches;
    std::vector<platform::PixelVertex>& vertices = drawing.vertices;
    std::vector<int>& indices = drawing.indices;
    std::size_t batchVertex = 0;
    std::size_t batchIndex = 0;
    std::optional<Piece> piece;
    /// The first vertex of the piece that its bounds do not hold yet.
    std::size_t unboundVertex = 0;

    /// The last frame shown, if `isShown`, and the window's size then.
    Drawing shown;
    bool isShown = false;
    platform::PixelSize shownSize;
    /// What `DrawScene` gave last.
    std::vector<platform::PixelRect> changed;
    /// Whether all of this frame may differ from the last, as when the view scrolls, which tells nothing of what will
    /// stay: no snapshot nor backdrop is taken then. A window that keeps no frames is drawn whole all the same.
    bool isAllChanged = false;
    /// The frames submitted.
    long submitted = 0;
    std::vector<Snapshot> snapshots;
    /// Those of this frame, in order.
    std::vector<SnapshotUse> snapshotUses;
    /// A snapshot of the steady pieces at the bottom of the frame, as though those among them that change were not
    /// there: it stands for all of them in the cells that none of those reaches, which are clear in it this frame.
    /// It spares drawing what lies under and among a few small pieces that change, as a clock's seconds.
    std::optional<Snapshot> backdrop;
    /// The pieces from the first to this one of this frame are those behind the backdrop: none when it is not used.
    std::size_t backdropEnd = 0;
    /// The steady pieces over the first that the backdrop leaves out, up to its end, as though those among them that
    /// change were not there, taken with it: where only those under it change, it stands for all of these.
    std::optional<Snapshot> upper;
    /// The first of this frame's pieces in it: the backdrop's end when there is none.
    std::size_t upperFirst = 0;
    /// For each of the backdrop's cells, whether no piece that changes over the upper picture's first reaches it.
    std::vector<std::uint8_t> isUnderUpper;
    /// The frame in which the last was taken, and how many frames the next must wait after it.
    std::optional<long> backdropTaken;
    long backdropWait = 0;
    /// The vertices of a batch as they are drawn into a snapshot.
    std::vector<platform::PixelVertex> moved;
    /// The corners of the triangles of a call that reach into its clip.
    std::vector<int> reaching;
    /// The cells of a snapshot that are drawn, as quads.
    std::vector<platform::PixelVertex> cellVertices;
    std::vector<int> cellIndices;
    /// A picture's footprint as it is drawn, and where the vertices of the last that was one piece end.
    std::vector<Vertex> footprintVertices;
    std::size_t outlinedEnd = 0;
    /// The cells that a run of pieces reaches, as it is weighed for a snapshot.
    std::vector<bool> isReached;
};

}  // namespace engine
