#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"
#include "core/util/Pool.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// An icon and "+50" that pop up, blink and fade, on unscaled time.
class ItemEffect : public Component {
public:
    void Bind(Fields& fields) override;

    /// Ends by deactivating it.
    Routine Play(TypeItem typeItem, int amount, float size);

private:
    Ref<Image> icon;
    Ref<Text> txtValue;
};

/// Keeps the pops of the gift calendar.
class EffectController : public Component {
public:
    void Bind(Fields& fields) override { fields.Require("itemEffectTemplate", itemEffectTemplate); }

    void SetEffect(TypeItem typeItem, int amount, float size);

private:
    Template itemEffectTemplate;
    Pool pooledObjects;
};

}  // namespace game
