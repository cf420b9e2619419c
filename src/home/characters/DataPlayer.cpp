/*
 * Reads the character table and keeps each character's state in the save, under its ID. Since rows
 * hold no state themselves, lists of owned or locked characters are worked out afresh on each
 * call.
 */
#include "home/characters/DataPlayer.h"

#include "core/app/DataContains.h"
#include "core/data/DataManager.h"

namespace game {
namespace {

constexpr StoredFamily<Stored<int>> kState{{StringHelper::PLAYER_STATE, 0, kFlushed}};

// Without a slash, rfind gives npos, which wraps to 0 when one is added, so the whole path is
// returned.
std::string NameOf(const Template& source) { return source.Path().substr(source.Path().rfind('/') + 1); }

}  // namespace

void DataPlayerModle::Read(Table& table) {
    table.Require("ID", ID);
    table.Require("name", name);
    table.Require("speedMove", speedMove);
    table.Require("Hp", Hp);
    table.Require("typeShopPlayer", typeShopPlayer);
    table.Read("gameTemplate", gameTemplate);
    table.Read("menuModel", menuModel);
}

StatePlayerItem DataPlayerModle::State() const { return static_cast<StatePlayerItem>(kState(ID)); }

// Can be const because it writes the save, not the row. A copy with the same ID therefore shares
// the state.
void DataPlayerModle::SetState(StatePlayerItem state) const { kState.Set(ID, static_cast<int>(state)); }

void DataPlayerModle::Select() const {
    const DataPlayerModle* current = Tables().dataPlayer->GetPlayerById(DataManager::CurrentIDPlayer());
    // The old character steps down first, so choosing the current one again still ends as
    // SELECTED. The ownership check matters because UnSelect writes UNLOCKED, which would give
    // away a locked character.
    if (current && current->IsOwned()) current->UnSelect();
    DataManager::CurrentIDPlayer.Set(ID);
    SetState(StatePlayerItem::SELECTED);
}

std::string DataPlayerModle::GameTemplateName() const { return NameOf(gameTemplate); }

std::string DataPlayerModle::MenuModelName() const { return NameOf(menuModel); }

Template DataPlayer::GetMenuModel(int id) const {
    const DataPlayerModle* character = GetPlayerById(id);
    return character ? character->menuModel : Template{};
}

// The pointers lead into datas and hold only while that vector is not changed.
DataPlayer::List DataPlayer::OfRoute(TypeShopPlayer route, bool owned) const {
    List characters;
    for (const DataPlayerModle& character : datas) {
        if (character.typeShopPlayer == route && character.IsOwned() == owned) characters.push_back(&character);
    }
    return characters;
}

}  // namespace game
