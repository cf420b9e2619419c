/*
 * Hides the pickup spots of a level and then fills some of them. Quest items and the key draw from
 * one shared list that shrinks with each draw, so a spot never gets two things. Quest items go
 * first, and the key goes without if they have used up the spots.
 */
#include "gameplay/pickups/InitDropItem.h"

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "engine/base/Enum.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/DropItem.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

using Spots = std::vector<Ref<DropItem>>;

constexpr Remote<int> kFirstItemLevel{"level_start_drop_item", 1};
constexpr Remote<int> kMinItems{"min_sum_drop_item_in_game", 2};
constexpr Remote<int> kMaxItems{"max_sum_drop_item_in_game", 3};
constexpr Remote<int> kFirstKeyLevel{"level_start_drop_key", 10};
constexpr Remote<int> kMinKeyGap{"min_different_level_drop_key", 3};
constexpr Remote<int> kMaxKeyGap{"max_different_level_drop_key", 4};

/// The last spot is only drawn when it is the only one.
DropItem& TakeSpot(Spots& spots) {
    // The upper bound is left out of the draw: four spots give an index from 0 to 2, and a single
    // spot gives 0. The list must not be empty.
    const auto drawn = spots.begin() + Random::Range(0, static_cast<int>(spots.size()) - 1);
    DropItem& spot = **drawn;
    spots.erase(drawn);
    return spot;
}

void DropQuestItems(Spots& spots, int level) {
    const TypeItem item{DataManager::DailyQuestCurItemRequire()};
    // A stored number that matches no named item means that there is no quest item to drop.
    const bool hasQuest = !EnumName(item).empty();
    if (!hasQuest || level < kFirstItemLevel()) return;
    for (int left = Random::Range(kMinItems(), kMaxItems()); left > 0 && !spots.empty(); --left) {
        TakeSpot(spots).SetView(item);
    }
}

void DropKey(Spots& spots, int level) {
    if (GameController::Instance()->gameMode != GameMode::Mission || level < kFirstKeyLevel()) return;
    const int gap = Random::Range(kMinKeyGap(), kMaxKeyGap());
    // With a gap of 3 and the last key on level 7, level 10 is the first to qualify. The
    // subtraction is done in 64 bits so that an extreme stored level cannot overflow it.
    if (std::int64_t{level} - DataManager::LastLevelGotKey() < gap || spots.empty()) return;
    DropItem& spot = TakeSpot(spots);
    spot.SetView(TypeItem::Key);
    spot.GetObject().SetScale(0.5f);
}

}  // namespace

void InitDropItem(const Level& level) {
    Spots spots = level.GetObject().GetAllInChildren<DropItem>();
    for (const auto& spot : spots) spot->Hide();
    DropQuestItems(spots, DataManager::CurrentLevel());
    DropKey(spots, DataManager::CurrentLevel());
}

}  // namespace game
