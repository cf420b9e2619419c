#pragma once

#include "core/Singleton.h"
#include "home/play/PlayGate.h"

namespace game {

class HomeScene;

/// How the rest of the game reaches the home screen: its play gate and the controllers of its features.
class HomeController : public PlayGate, public Singleton<HomeController> {
public:
    void Bind(Fields& fields) override;

    Ref<HomeScene> homeScene;

protected:
    void OnCreate() override;
};

}  // namespace game
