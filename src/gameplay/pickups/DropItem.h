#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"

namespace engine {
class Image;
}

namespace game {

/// A spot of a level where a key or the day's quest item may lie.
class DropItem : public Component {
public:
    void Bind(Fields& fields) override;

    void SetView(TypeItem type);
    void Hide() { SetActive(false); }
    TypeItem ItemName() const { return _itemName; }

protected:
    void OnBegin() override { StartRoutine(Bob()); }

private:
    Routine Bob();

    Ref<Image> sprHighlight;
    Ref<Image> sprContent;
    TypeItem _itemName{};
};

}  // namespace game
