/*
 * Measures the active children, packs them into cells and moves each child into its cell. Arrange
 * runs these steps in a fixed order: Measure fills items, Pack turns them into cells that run down
 * from a top left corner at zero, FitTo adapts the object, and only then are positions set. The
 * items and box of the last pass are kept, and a pass that finds both the same ends early.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(LayoutGroup);

void LayoutGroup::Bind(Fields& fields) {
    fields.Read("flow", flow);
    fields.Read("columns", columns);
    fields.Read("spacing", spacing);
    fields.Read("padding", padding);
    fields.Read("align", align);
    fields.Read("fit", fit);
    // Pack steps through a grid by this number, so with 0 it would not get past the first item.
    if (columns < 1) fields.Fail("a grid needs at least one column");
}

void LayoutGroup::Arrange() {
    Measure();
    // An empty list goes on, so that the object is still fitted to its padding.
    if (!items.empty() && items == placed && GetObject().Box() == placedIn) return;

    std::vector<Rect> cells;
    const Vec2 content = Pack(cells);
    FitTo(content + 2.f * padding);

    // Read after FitTo, so the children are placed in the fitted box and placedIn holds that one.
    // The group's own resizing then does not count as a change in the next frame.
    const Rect& box = GetObject().Box();
    // Lays the content's aligned point on that of the padded box. With 300 of room, 100 of content
    // and an alignment of 0.5, the left edge comes to 150 - 50 = 100.
    const Vec2 topLeft = Rect{box.min + padding, box.max - padding}.At(align.min) + content * (Vec2{0, 1} - align.min);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [object, extent] = items[i];
        object->SetLocalPosition(topLeft + cells[i].At(align.min) - extent.At(align.min) - object->AnchorPoint());
    }
    placed = items;
    placedIn = box;
}

void LayoutGroup::Measure() {
    items.clear();
    for (std::size_t i = 0; i < GetObject().ChildCount(); ++i) {
        Object& child = GetObject().Child(i);
        if (!child.IsActiveSelf()) continue;
        // Inner groups go first, since arranging them may resize the box that ExtentOf reads next.
        if (const Ref<LayoutGroup> inner = child.Get<LayoutGroup>(); inner && inner->IsEnabled()) inner->Arrange();
        const Rect extent = ExtentOf(child);
        // A child without extent gets no cell, and so no spacing either.
        if (!extent.IsEmpty()) items.push_back({&child, extent});
    }
}

Rect LayoutGroup::ExtentOf(const Object& child) const {
    Rect extent = child.Box();
    if (const Ref<Text> text = child.Get<Text>()) {
        // An empty text drops out of a row, but in a column or grid it is still measured.
        if (text->text.empty() && flow == Flow::Row) return {};
        const Rect shown = text->Bounds();
        for (int axis = 0; axis < 2; ++axis) {
            // Keeps the box's extent on an axis where the box has a size, except for the width in
            // a row, which is what the text shows.
            if (child.Size()[axis] > 0 && (axis == 1 || flow != Flow::Row)) continue;
            extent.min[axis] = shown.min[axis];
            extent.max[axis] = shown.max[axis];
        }
    } else if (extent.Size() == Vec2{}) {
        if (const Ref<Image> image = child.Get<Image>()) return image->Bounds();
    }
    return extent;
}

Vec2 LayoutGroup::Pack(std::vector<Rect>& cells) const {
    Vec2 largest;
    for (const Item& item : items) {
        largest = {std::max(largest.x, item.extent.Size().x), std::max(largest.y, item.extent.Size().y)};
    }
    // An empty row gives 0 here, but then the loop below does not run at all.
    const std::size_t perRow = flow == Flow::Row ? items.size() : flow == Flow::Column ? 1 : columns;

    Vec2 content;
    float top = 0;
    for (std::size_t first = 0; first < items.size(); first += perRow) {
        const std::size_t count = std::min(perRow, items.size() - first);
        const float height = flow == Flow::Column ? items[first].extent.Size().y : largest.y;
        // Shifts a last row that is not full. Five items in three columns, 100 wide with a spacing
        // of 10 and an alignment of 0.5, move the second row by 1 * 110 * 0.5 = 55. The first row
        // stays at 0, because the content is measured from there.
        float left = first == 0 ? 0 : static_cast<float>(perRow - count) * (largest.x + spacing.x) * align.min.x;
        for (std::size_t i = first; i < first + count; ++i) {
            const float width = flow == Flow::Row ? items[i].extent.Size().x : largest.x;
            cells.push_back({{left, top - height}, {left + width, top}});
            // As top is 0 or below, this is the depth reached so far: a second row 50 high under
            // one of 50 with a spacing of 10 starts at -60 and gives 110.
            content = {std::max(content.x, left + width), height - top};
            left += width + spacing.x;
        }
        top -= height + spacing.y;
    }
    return content;
}

void LayoutGroup::FitTo(Vec2 content) {
    Object& object = GetObject();
    const int axis = flow == Flow::Row ? 0 : 1;
    if (fit == Fit::Box) {
        object.Resize(content);
    } else if (fit == Fit::Scale) {
        // Only shrinks: content of 250 in a size of 200 gives 0.8, while smaller content puts the
        // scale back to 1.
        object.SetScale(content[axis] > object.Size()[axis] ? object.Size()[axis] / content[axis] : 1);
    }
}

}  // namespace engine
