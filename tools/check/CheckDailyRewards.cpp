/*
 * Compares the reward tables with the popups that display them: chests, daily login, daily quests,
 * the lucky wheel and online rewards. Five independent checks read the shared tables, and four of
 * them also open a template through Inspect, to count its slots or cells against the rows. Rows
 * that pay something out go through ExpectGrants, which gives one common meaning to a row that
 * grants nothing.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/tables/IconItemData.h"
#include "engine/animation/Skeleton.h"
#include "home/boosts/BoostsData.h"
#include "home/characters/DataPlayer.h"
#include "rewards/chests/OpenChestController.h"
#include "rewards/daily_login/LoginCycle.h"
#include "rewards/daily_login/NewItemDailyLogin.h"
#include "rewards/daily_quest/DailyQuestDatabase.h"
#include "rewards/daily_quest/DailyQuestView.h"
#include "rewards/lucky_spin/ItemSpin.h"
#include "rewards/lucky_spin/LuckySpinDataBase.h"
#include "rewards/online/OnlineRewardData.h"

namespace check {
namespace {

using namespace game;

/// Runs `inspect` on a copy of the template. One that does not load is reported by the check of all templates.
void Inspect(std::string_view path, const std::function<void(const Object&)>& inspect) {
    // The temporary Report takes whatever Try records and is dropped with it. Findings made by
    // `inspect` itself still count, because the callers capture their own report.
    Report{}.Try([&] { inspect(*Template{path}.Create()); });
}

void ExpectGrants(Report& report, const std::string& file, TypeItem item, int value) {
    // This relies on the order of TypeItem: values up to Energy pass without a lookup, and later
    // ones need an entry in the boost data. A new item placed before Energy would therefore pass
    // unchecked.
    const bool isGranted = item <= TypeItem::Energy || Tables().boostData->GetItemPlayer(item);
    report.Expect(isGranted && value > 0, file, fmt::format("a row of {} grants nothing", EnumName(item)));
}

void CheckChestPopup(Report& report) {
    const std::string file = "templates/UI/OpenChest.xml";
    Inspect(PathTemplates::OPEN_CHEST, [&](const Object& popup) {
        for (const Ref<Skeleton>& chest : popup.GetAllInChildren<Skeleton>()) {
            report.Expect(chest->HasClip("show") && chest->HasClip("idle"), file, "a chest lacks show or idle");
        }
        // The popup must have room for the largest chest from either source, so the search for the
        // maximum starts at the daily login's number of picks.
        int most = NewDailyLoginDataBase::kPicksPerChest;
        for (const DailyQuest& quest : Tables().dailyQuestDatabase->quests) {
            most = std::max(most, quest.chestReward.numRewardOpen);
        }
        report.Expect(popup.Get<OpenChestController>()->SlotCount() >= most, file, "a chest has more rows than slots");
    });
}

void CheckDailyLogin(Report& report) {
    const std::string file = "tables/DailyLogin.json";
    const NewDailyLoginDataBase& table = *Tables().newDailyLoginDatabase;
    Inspect(PathTemplates::NEW_DAILY_LOGIN, [&](const Object& popup) {
        int day = 0;
        for (const Ref<NewItemDailyLogin>& cell : popup.GetAllInChildren<NewItemDailyLogin>()) {
            const auto rows = table.getDayReward(day);
            // The cells stand for days 0, 1, 2 and so on in the order in which they are found.
            // `day++` sits in an argument, which is evaluated whether or not the expectation
            // holds, so the count stays in step; `rows` has to be fetched before it.
            report.Expect(rows.size() == cell->RewardCount(), file, fmt::format("day {} does not fit its cell", day++));
            for (const auto& row : rows) ExpectGrants(report, file, row.item, row.value);
        }
    });
    for (int week = 0; week < LoginCycle::kWeeks; ++week) {
        report.Expect(!table.GetRewards(week).empty(), file, fmt::format("week {} has no chest", week));
    }
    for (const auto& week : table.weeks) {
        for (const auto& row : week.rewards) ExpectGrants(report, file, row.item, row.value);
    }
}

void CheckDailyQuest(Report& report) {
    const std::string file = "tables/DailyQuest.json";
    const DailyQuestDatabase& table = *Tables().dailyQuestDatabase;
    for (const TypeItem item : table.ListItemCollect) {
        report.Expect(Tables().iconItemData->GetIcon(item) && Tables().iconItemData->GetHightlightIcon(item), file,
                      fmt::format("{} has no pictures for a pickup", EnumName(item)));
    }
    int nextFree = 1;
    for (const auto& [percent, chest] : table.quests) {
        // The upper end is exclusive, which is why 101 is allowed. Ranges of 1 to 41 and 41 to 101
        // pass; if the second began at 40 it would overlap the first and fail, since nextFree is
        // 41 by then.
        report.Expect(nextFree <= percent.min && percent.min < percent.max && percent.max <= 101, file,
                      "the chests must follow each other from 1 to 100 percent");
        nextFree = percent.max;
        report.Expect(chest.numRewardOpen > 0, file, "a chest is empty");
        for (const ChestReward& row : chest.listReward1) ExpectGrants(report, file, row.reward, row.value);
        for (const ChestReward& row : chest.listReward2) ExpectGrants(report, file, row.reward, row.value);
    }
    Inspect("DailyQuest/Bar", [&](const Object& bar) {
        report.Expect(bar.Get<DailyQuestView>()->ChestCount() == table.quests.size(), file,
                      "the bar has another number of chests");
    });
}

void CheckLuckySpin(Report& report) {
    const std::string file = "tables/LuckySpin.json";
    const LuckySpinDataBase& table = *Tables().luckySpinDataBase;
    const DataPlayerModle* character = Tables().dataPlayer->GetPlayerLuckySpin();
    const auto characterRow = table.GetRewardCharacter();
    // In a Character row the amount is not a quantity but the character's ID. That is also why the
    // loop below keeps such rows away from ExpectGrants, which would refuse an ID of 0.
    report.Expect(character && characterRow && characterRow->amount == character->ID, file,
                  "no row holds the wheel's character");
    for (const auto& row : table.rewards) {
        if (row.item != TypeItem::Character) ExpectGrants(report, file, row.item, row.amount);
    }
    for (const auto& row : table.rewardsChest) ExpectGrants(report, file, row.item, row.amount);

    Inspect("LuckySpin/Wheel", [&](const Object& wheel) {
        const auto cells = wheel.GetAllInChildren<ItemSpin>();
        for (const auto& row : table.rewards) {
            report.Expect(std::ranges::any_of(cells, [&](const auto& cell) { return cell->Shows(row); }), file,
                          fmt::format("no cell shows {} {}", row.amount, EnumName(row.item)));
        }
        for (const Ref<ItemSpin>& cell : cells) {
            const bool isDrawn = std::ranges::any_of(table.rewards, [&](const auto& row) { return cell->Shows(row); });
            // Cell n has to be turned back by n steps of kDegrees, so that the sum comes out near
            // 0. Cell 0 passes at half a degree and fails at 2. The sum is not wrapped, so a whole
            // turn too much counts as 360 degrees off.
            const float offPointer =
                cell->GetObject().LocalRotation() + static_cast<float>(cell->Id()) * ItemSpin::kDegrees;
            report.Expect(isDrawn && std::abs(offPointer) < 1, "templates/LuckySpin/Wheel.xml",
                          fmt::format("the pointer never stops on cell {}", cell->Id()));
        }
    });
}

void CheckOnlineRewards(Report& report) {
    const std::string file = "tables/OnlineRewards.json";
    int index = 0;
    for (const OnlineRewardModleData& step : Tables().onlineRewardData->data) {
        // The index moves on even after a wrong ID, so one bad number does not make the correct
        // ones after it fail.
        report.Expect(step.IDReward == index++, file, "the steps must be numbered from 0, in order");
        report.Expect(step.timeOnlineReward > 0, file, "a step takes no time");
        ExpectGrants(report, file, step.typeItemReward, step.valueReward);
    }
}

const Check kChestPopup{CheckChestPopup};
const Check kDailyLogin{CheckDailyLogin};
const Check kDailyQuest{CheckDailyQuest};
const Check kLuckySpin{CheckLuckySpin};
const Check kOnlineRewards{CheckOnlineRewards};

}  // namespace
}  // namespace check
