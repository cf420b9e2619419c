/*
 * Draws the path of the level's player in each late frame and then moves the colour bands on by
 * one step. While there is no player, line and bands stay as they were.
 */
#include "gameplay/view/Arcwisp.h"

#include <span>

#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(Arcwisp);

void Arcwisp::OnLateFrame() {
    const Ref<PlayerController> player = GamePlayController::Instance()->playerController;
    if (!player) return;
    SetPointsToLine(*player->agent, *player->arrow);
    UpdateLineMoveEffect();
}

void Arcwisp::UpdateLineMoveEffect() {
    for (LineGradient& band : std::span{gradientLines}.subspan(1)) band.move();
    UpdateLineGradient();
}

// Rebuilds the keys from all four bands, eight in total, in band order and not sorted by time.
void Arcwisp::UpdateLineGradient() {
    std::vector<ColorKey>& keys = line->gradient.keys;
    keys.clear();
    for (const LineGradient& band : gradientLines) keys.insert(keys.end(), {band.startGradient, band.endGradient});
}

}  // namespace game
