#pragma once

#include <map>

#include "core/Prelude.h"

namespace game {

/// Shows one character's menu model below its object, whose scale and rotation pose it.
class CharacterStage : public Component {
public:
    /// An id that no character has leaves the stage empty.
    void Show(int id);

private:
    std::map<int, Ref<Object>> poolPlayerShow;
};

}  // namespace game
