#pragma once

#include "core/tables/Table.h"
#include "engine/render/Sprite.h"

namespace game {

/// The languages that the picker offers, in its order. Each is a column of the text table.
struct LanguageSpriteDictionary {
    struct Language {
        void Read(Table& table) {
            table.Require("name", name);
            table.Require("flag", flag);
        }

        std::string name;
        Sprite flag;
    };

    void Read(Table& table) { table.Rows("Value", Value); }

    std::vector<Language> Value;
};

}  // namespace game
