/*
 * Ties a level's map to its named child objects, then starts its guards and hostages. Bind checks
 * the layout up front, so Init and Limits can use the children without further tests. Hostage data
 * is bound just for rescue levels, and Init asks the same question before it places them.
 */
#include "gameplay/levels/Level.h"

#include "engine/navigation/NavMap.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/hostages/HostageController.h"

namespace game {

REGISTER_COMPONENT(Level);

void Level::Bind(Fields& fields) {
    fields.Read("levelType", levelType);
    fields.Read("amountHostage", amountHostage);
    fields.Require("hostageTemplate", hostageTemplate);
    fields.LinkOwn(navMap);

    const auto find = [&](const char* name) -> Object& {
        Object* found = GetObject().Find(name);
        if (!found) fields.Fail(fmt::format("the level has no {}", name));
        return *found;
    };
    parEnemies = &find("Enemies");
    parPoints = &find("Points");
    posStart = &find("posStart");

    // The four points are told apart by their order alone, so reordering them in the map would
    // distort Limits.
    const Object& limits = find("LimitCamera");
    if (limits.ChildCount() != 4) fields.Fail("LimitCamera needs four points: left, right, up and down");
    limitLeft = &limits.Child(0);
    limitRight = &limits.Child(1);
    limitUp = &limits.Child(2);
    limitDown = &limits.Child(3);

    if (!IsRescueHostage()) return;
    parHostages = &find("Hostages");
    // PlaceHostages uses up one spot per hostage, so three spots allow one to three hostages; more
    // would leave it drawing from an empty list.
    if (amountHostage < 1 || std::cmp_greater(amountHostage, parHostages->ChildCount())) {
        fields.Fail("amountHostage must be from 1 to the number of hostage spots");
    }
}

void Level::Init(int coefficient) {
    listEnemies = parEnemies->GetAllInChildren<EnemyController>();
    // Guards switched off in the map are dropped before Init, so they are neither started nor kept
    // in the list.
    std::erase_if(listEnemies, [](const auto& enemy) { return !enemy->IsActive(); });
    for (const auto& enemy : listEnemies) enemy->Init(coefficient);
    if (IsRescueHostage()) PlaceHostages();
}

void Level::EndLevel() {
    for (const auto& enemy : listEnemies) {
        if (enemy && enemy->IsActive()) enemy->EndLevel();
    }
}

Rect Level::Limits() const {
    return {{limitLeft->Position().x, limitDown->Position().y}, {limitRight->Position().x, limitUp->Position().y}};
}

void Level::PlaceHostages() {
    std::vector<Object*> lsPosHostage = parHostages->Children();
    for (int i = 0; i < amountHostage; ++i) {
        Object* const spot = Random::Pick(lsPosHostage);
        // Removing the spot keeps two hostages from sitting on the same one.
        std::erase(lsPosHostage, spot);
        listHostages.push_back(hostageTemplate.Create<HostageController>(spot, Placement{spot->Position()}));
    }
    for (const auto& hostage : listHostages) hostage->Init();
}

}  // namespace game
