#pragma once

#include "core/tables/Table.h"

namespace game {

/// A character is owned unless it is `LOCK`. Saves hold these by number.
enum class StatePlayerItem { LOCK, UNLOCKED, SELECTED };

/// How a character is obtained.
enum class TypeShopPlayer { None, Coin, ADs, Key, StarterPack, Chest, LuckySpin, KnifeGreen };

/// One character. A level plays with a copy, whose `Hp` it wears down.
struct DataPlayerModle {
    void Read(Table& table);

    StatePlayerItem State() const;
    void SetState(StatePlayerItem state) const;
    bool IsOwned() const { return State() != StatePlayerItem::LOCK; }

    void Unlock() const { SetState(StatePlayerItem::UNLOCKED); }
    void UnSelect() const { SetState(StatePlayerItem::UNLOCKED); }
    /// Makes it the current character, and so also owned. Posts no event.
    void Select() const;

    /// Without their folders.
    std::string GameTemplateName() const;
    std::string MenuModelName() const;

    int ID = 0;
    std::string name;
    float speedMove = 0;
    float Hp = 0;
    TypeShopPlayer typeShopPlayer = TypeShopPlayer::None;
    Template gameTemplate;
    Template menuModel;
};

/// The characters, in the order of the shop. Every list that it gives keeps that order.
struct DataPlayer {
    using List = std::vector<const DataPlayerModle*>;

    void Read(Table& table) { table.Rows("datas", datas); }

    // Null for a character that there is not.
    const DataPlayerModle* GetPlayerById(int id) const { return FindRow(datas, &DataPlayerModle::ID, id); }
    const DataPlayerModle* GetDataPlayer(int id) const { return GetPlayerById(id); }
    const DataPlayerModle* GetPlayerStarterPack() const { return FirstOf(TypeShopPlayer::StarterPack); }
    const DataPlayerModle* GetPlayerLuckySpin() const { return FirstOf(TypeShopPlayer::LuckySpin); }
    Template GetMenuModel(int id) const;

    List lsPlayerCanUnlock() const { return Locked(TypeShopPlayer::Coin); }
    List lsPlayerKnifeGreenCanUnlock() const { return Locked(TypeShopPlayer::KnifeGreen); }
    List lsPrizePlayerCanUnlock() const { return Locked(TypeShopPlayer::Key); }
    List GetPlayersCoinUnlocked() const { return Owned(TypeShopPlayer::Coin); }
    List GetPlayersKnifeGreenUnlocked() const { return Owned(TypeShopPlayer::KnifeGreen); }

    List Locked(TypeShopPlayer route) const { return OfRoute(route, false); }
    List Owned(TypeShopPlayer route) const { return OfRoute(route, true); }

    std::vector<DataPlayerModle> datas;

private:
    const DataPlayerModle* FirstOf(TypeShopPlayer route) const {
        return FindRow(datas, &DataPlayerModle::typeShopPlayer, route);
    }
    List OfRoute(TypeShopPlayer route, bool owned) const;
};

}  // namespace game
