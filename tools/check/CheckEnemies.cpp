/*
 * Checks that each row of the enemy table carries its own position, counted from 0, as its ID, and
 * reports those that do not.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "gameplay/enemies/DataEnemy.h"

namespace check {
namespace {

using namespace game;

void CheckEnemyTable(Report& report) {
    int position = 0;
    for (const DataEnemyModle& row : Tables().dataEnemy->datas) {
        report.Expect(row.ID == position, "tables/Enemies.json", fmt::format("row {} has the ID {}", position, row.ID));
        ++position;
    }
}

const Check kEnemyTable{CheckEnemyTable};

}  // namespace
}  // namespace check
