#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scene.h"

namespace game {

/// Base of the components that there is one of. `Instance()` is empty before one has stepped up and after it has gone.
template <class T>
class Singleton {
public:
    static Ref<T> Instance() { return instance; }

protected:
    /// Becomes the instance for the rest of the run. A second one removes itself instead, and false is returned.
    bool LiveAcrossScenes() {
        T* const self = static_cast<T*>(this);
        if (instance) {
            self->GetObject().Remove();
            return false;
        }
        instance = self;
        Scene::Instance().KeepAcrossScenes(self->GetObject());
        return true;
    }

private:
    friend T;
    Singleton() = default;

    static inline Ref<T> instance;
};

}  // namespace game
