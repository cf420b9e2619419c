#pragma once

#include "core/tables/Table.h"
#include "core/types/TypeItem.h"
#include "core/types/TypePackIAP.h"
#include "engine/render/Sprite.h"

namespace game {

/// The pictures of items and packs. What has no entry has no sprite.
struct IconItemData {
    void Read(Table& table) {
        table.Dictionary("icons", icons);
        table.Dictionary("highlightIcons", highlightIcons);
        table.Dictionary("iconsPack", iconsPack);
    }

    Sprite GetIcon(TypeItem type) const { return Find(icons, type); }
    Sprite GetHightlightIcon(TypeItem type) const { return Find(highlightIcons, type); }
    Sprite GetIconPack(TypePackIAP type) const { return Find(iconsPack, type); }

    std::map<TypeItem, Sprite> icons;
    std::map<TypeItem, Sprite> highlightIcons;
    std::map<TypePackIAP, Sprite> iconsPack;

private:
    template <class Key>
    static Sprite Find(const std::map<Key, Sprite>& sprites, Key key) {
        return sprites.contains(key) ? sprites.at(key) : Sprite{};
    }
};

}  // namespace game
