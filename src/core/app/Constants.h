#pragma once

#include <string_view>

#include "core/loading/Context.h"

namespace game {

namespace Constants {

constexpr std::string_view EnemyTag = "Enemy";
constexpr std::string_view BossTag = "Boss";
constexpr std::string_view PlayerTag = "Player";
constexpr std::string_view BoxTag = "Box";
constexpr std::string_view ShieldTag = "Shield";
constexpr std::string_view DropItemTag = "DropItem";
constexpr std::string_view HostageTag = "Hostage";

constexpr std::string_view SceneGames = Context::SceneName::PLAY_SCENE;
constexpr std::string_view SceneTutorial = Context::SceneName::TUTORIAL_SCENE;

}  // namespace Constants

/// The tags by which the two boost boxes are found.
namespace TAG {

constexpr std::string_view BOX_BOOST = "box_boost";
constexpr std::string_view BOX_BOOST_ENLESS = "box_boost_enless";

}  // namespace TAG
}  // namespace game
