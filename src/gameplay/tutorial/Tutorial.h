#pragma once

#include "core/Singleton.h"
#include "core/popups/BaseScenes.h"

namespace game {

/// The scripted scene before the first level: three taps take the player past two dummy guards.
class Tutorial : public BaseScenes, public Singleton<Tutorial> {
public:
    /// Where the tap that is awaited must land; nothing before the first and after the last.
    std::optional<Vec2> AwaitedTap() const;

    Ref<Object> player;
};

}  // namespace game
