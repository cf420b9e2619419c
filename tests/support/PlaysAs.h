#pragma once

#include <gtest/gtest.h>

#include "core/app/DataContains.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/characters/DataPlayer.h"

/// The level that is up is played with that character's speed and hit points.
inline void ExpectToPlayAs(int id) {
    const game::DataPlayerModle& character = *game::Tables().dataPlayer->GetPlayerById(id);
    const game::PlayerController& player = *game::GamePlayController::Instance()->playerController;
    EXPECT_EQ(player.maxHp, character.Hp);
    EXPECT_EQ(player.agent->maxSpeed, character.speedMove);
}
