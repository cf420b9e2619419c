#pragma once

#include "core/Prelude.h"

namespace game {

/// Base of a component that can be told to redraw itself.
class RefreshableBehaviour : public Component {
public:
    virtual void OnRefresh() = 0;
};

}  // namespace game
