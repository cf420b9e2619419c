#pragma once

#include <vector>

#include "core/Prelude.h"

namespace engine {
class NavMap;
}

namespace game {

class EnemyController;
class HostageController;

enum class LevelType { AttackEnemy, RescueHostage };

/// The root of a level's map.
class Level : public Component {
public:
    void Bind(Fields& fields) override;

    /// Starts the guards, and places the hostages.
    void Init(int coefficient);
    /// Freezes the guards that are left.
    void EndLevel();

    bool IsRescueHostage() const { return levelType == LevelType::RescueHostage; }
    engine::NavMap& NavMap() const { return *navMap; }
    /// The patrol points, which all guards share.
    std::vector<Object*> PosEnemys() const { return parPoints->Children(); }
    /// What the four limits enclose. It holds the camera and the bullets.
    Rect Limits() const;

    Ref<Object> parPoints;
    Ref<Object> posStart;
    std::vector<Ref<EnemyController>> listEnemies;
    std::vector<Ref<HostageController>> listHostages;

private:
    void PlaceHostages();

    LevelType levelType = LevelType::AttackEnemy;
    Ref<engine::NavMap> navMap;
    Ref<Object> parEnemies;
    Ref<Object> limitLeft;
    Ref<Object> limitRight;
    Ref<Object> limitUp;
    Ref<Object> limitDown;
    int amountHostage = 0;
    Template hostageTemplate;
    /// Its children are the spots on which hostages may sit.
    Ref<Object> parHostages;
};

}  // namespace game
