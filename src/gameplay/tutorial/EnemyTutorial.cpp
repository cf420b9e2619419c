/*
 * Walks a scripted guard to a given point, with the walking animation on until it arrives, and
 * turns its back on a point when asked.
 */
#include "gameplay/tutorial/EnemyTutorial.h"

namespace game {

REGISTER_COMPONENT(EnemyTutorial);

void EnemyTutorial::Bind(Fields& fields) {
    fields.LinkOwn(agent);
    fields.Link("anim", anim);
    fields.Link("post", post);
}

void EnemyTutorial::WalkTo(Vec2 target, const Action& onArrival) {
    anim->SetBool("walking", true);
    agent->SetDestination(target, {this, [this, onArrival] {
                                       anim->SetBool("walking", false);
                                       onArrival();
                                   }});
}

// The heading leads from `point` to the guard, so it ends up facing away from it.
void EnemyTutorial::TurnAwayFrom(Vec2 point) { Tween::Rotate(GetObject(), Heading(Position() - point), 0.5f); }

}  // namespace game
