#pragma once

#include <vector>

#include "engine/scene/Anchors.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Flow { Row, Column, Grid };

/// What a group does about content that is not the size of its box.
enum class Fit {
    None,
    /// The box takes the content's size, except along an axis on which it stretches with its parent.
    Box,
    /// The object is scaled down until the content fits.
    Scale,
};

/// Places its object's active children side by side, from the top left. A child takes the room of its box, whatever
/// its scale; a text in a row takes only the width that it shows. Children are moved only when a size or the list has
/// changed, so they can be tweened in between.
class LayoutGroup : public Component {
public:
    void Bind(Fields& fields) override;

    /// Done at the end of every frame; for callers that need the places sooner.
    void Arrange();

protected:
    void OnActivate() override { placed.clear(); }
    void OnLateFrame() override { Arrange(); }

private:
    struct Item {
        Ref<Object> object;
        /// Around its own origin.
        Rect extent;

        bool operator==(const Item&) const = default;
    };

    void Measure();
    Rect ExtentOf(const Object& child) const;
    /// The room of each item, from the top left corner of the content, and the size of it all.
    Vec2 Pack(std::vector<Rect>& cells) const;
    void FitTo(Vec2 content);

    Flow flow = Flow::Row;
    /// Of a grid. Its cells are all as large as its largest child, and a last row that is not full follows `align`.
    int columns = 1;
    Vec2 spacing;
    Vec2 padding;
    /// Where the content lies in the box, and a child across its row or column.
    Anchors align;
    Fit fit = Fit::None;

    std::vector<Item> items;
    std::vector<Item> placed;
    Rect placedIn;
};

}  // namespace engine
