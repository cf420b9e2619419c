#pragma once

namespace game {

/// Saves hold these by number and by name, so neither may change.
enum class TypeItem {
    Coin,
    Gem,
    Energy,
    RemoveADS,
    Key,
    Glove,
    Iscem,
    Candy,
    Poleax,
    Glue,
    ScrewDriver,
    Shovel,
    Character,
    CharacterStaterPack,
    GemPerDay,
    EnergyPerDay,
    CoinPerDay,
    Stealthy,
    Drone,
    Bomb_Smoke,
    Crazy,
    Stun,
    Radio,
    X2_Exp,
    GreenKnife,
    Healty,
    RescueGirl
};

}  // namespace game
