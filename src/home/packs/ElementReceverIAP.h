#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One item in the reward box of a pack.
class ElementReceverIAP : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(TypeItem typeItem, int value);

private:
    Ref<Image> iconReward_Img;
    Ref<Text> valueReward_Txt;
};

}  // namespace game
