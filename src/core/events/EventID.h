#pragma once

namespace game {

/// The events of a scene. The two about products carry the product's id, or for a pack that is not bought with money
/// the name of its `TypePackIAP`, and `ON_ADD_BOOTS` carries the boost's type.
enum class EventID {
    NONE,
    START_GAME,
    COMPLETE_LEVEL,
    START_LEVEL,
    CLAIM_DAILY_REWARD,
    EXIT_GAME,
    BUY_PRODUCT_SUCCESS,
    CHANGE_LANGUAGE,
    COIN_GEM_CHANGE,
    GO_SETTING,
    GO_SELECT_LEVEL,
    GO_SHOP,
    ENEMY_DEAD,
    PLAYER_DEAD,
    EAT_ITEM,
    UNLOCK_PLAYER,
    SELECT_PLAYER,
    RELOAD_PLAYER_BOX,
    BUY_PRODUCT_SUCCESS_FIRST,
    PLAYER_RESPAWN,
    ON_ADD_BOOTS,
    ACTIVE_EFFECT_ONLINE_REWARD,
    DEACTIVE_EFFECT_ONLINE_REWARD,
    DAILY_REWARD_RESTART_DAY,
    CLAIM_OVER_IN_DAY_ONLINE_REWARD,
    RELOAD_MENU
};

}  // namespace game
