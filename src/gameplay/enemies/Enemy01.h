#pragma once

#include "gameplay/enemies/EnemyController.h"

namespace game {

/// The ordinary guard.
class Enemy01 : public EnemyController {
public:
    void Bind(Fields& fields) override;

protected:
    void OnFrame() override;
};

}  // namespace game
