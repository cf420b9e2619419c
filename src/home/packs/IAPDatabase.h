#pragma once

#include "home/packs/IAPPack.h"

namespace game {

/// The catalogue. A pack that it lacks is null.
struct IAPDatabase {
    void Read(Table& table) {
        table.Rows("lstPacksInapp", lstPacksInapp);
        table.Rows("lstPacksNotInapp", lstPacksNotInapp);
    }

    const IAPPack* GetPack(TypePackIAP type) const { return FindRow(lstPacksInapp, &IAPPack::type, type); }
    const IAPPack* GetPackNotInapp(TypePackIAP type) const { return FindRow(lstPacksNotInapp, &IAPPack::type, type); }

    const IAPPack* GetPackAll(TypePackIAP type) const {
        Log::Debug("==========type ======== {}", EnumName(type));
        const IAPPack* pack = GetPack(type);
        return pack ? pack : GetPackNotInapp(type);
    }

    /// Bought with money.
    std::vector<IAPPack> lstPacksInapp;
    /// Paid with gems, coins or a video, or free.
    std::vector<IAPPack> lstPacksNotInapp;
};

}  // namespace game
