/*
 * Shells patrol points in salvos while the boss is in `Idle`, handing each pooled bomb its fuse.
 * `AttackPlayer` remains the empty one of the base class, so a sighting stops the shelling until
 * he has fled and taken a new post.
 */
#include "gameplay/bosses/Boss3.h"

#include "gameplay/bosses/Boom.h"
#include "gameplay/pickups/GamePool.h"

namespace game {

REGISTER_COMPONENT(Boss3);

Routine Boss3::ShootRandom() {
    constexpr float kSecondsApart = 0.2f;
    constexpr float kFuse = 1.5f;
    while (curState == EnemyState::Idle) {
        const PatrolRoute::Points targets = FindPointAroundPLayer(kBombsPerSalvo);
        PlayAttack();
        for (const Ref<PointEnemy>& point : targets) {
            GamePool& pool = *GamePool::Instance();
            pool.GetPooledObject(pool.itemBomb, point->GetObject().Position())->Get<Boom>()->SetDelayBoom(kFuse);
            co_await Seconds(kSecondsApart);
        }
        PlayIdle();
        // Five bombs give 1 + 1.5 + 3 = 5.5 seconds, so the last has gone off well before the next
        // salvo. With no free point the wait is still 4.5 seconds, which keeps the loop from
        // spinning.
        co_await Seconds(static_cast<float>(targets.size()) * kSecondsApart + kFuse + TIME_IDLE);
    }
}

PatrolRoute::Points Boss3::FindPointAroundPLayer(std::size_t count) const {
    PatrolRoute::Points free = route.FreePoints();
    PatrolRoute::Points drawn;
    while (drawn.size() < count && !free.empty()) {
        drawn.push_back(Random::Pick(free));
        // Removes the point from the draw, so no two bombs of a salvo share a target. Fewer free
        // points than `count` give a shorter list.
        std::erase(free, drawn.back());
    }
    return drawn;
}

}  // namespace game
