/*
 * Picks the next point for one guard and reserves it through the point's shared `canMove` flag.
 * The candidates in `listCurPoint` are all the level's points, or the nearest few after
 * `SetListCurPoint`, until `AgeSearchArea` restores the full list.
 */
#include "gameplay/enemies/PatrolRoute.h"

#include <algorithm>

namespace game {

void PatrolRoute::Init(const Object& parPoints) {
    TPoints = parPoints.GetAllInChildren<PointEnemy>();
    listCurPoint = TPoints;
}

Ref<PointEnemy> PatrolRoute::getCurPoint() {
    // Released before the draw, so the guard may get the same point again.
    FreeCurPoint();
    if (listCurPoint.empty()) return {};
    const Points free = FreePoints();
    curPoint = Random::Pick(free.empty() ? listCurPoint : free);
    curPoint->canMove = false;
    return curPoint;
}

void PatrolRoute::FreeCurPoint() const {
    if (curPoint) curPoint->canMove = true;
}

void PatrolRoute::SetListCurPoint(Vec2 curPos, std::size_t numPoint) {
    isSetNewPos = true;
    timeMoveNewPos = timeRandomPointNew;
    // Backwards, so that of two at the same distance the later one wins.
    listCurPoint.assign(TPoints.rbegin(), TPoints.rend());
    std::ranges::stable_sort(listCurPoint, {}, [&](const Ref<PointEnemy>& point) {
        return Distance(curPos, point->GetObject().Position());
    });
    if (listCurPoint.size() > numPoint) listCurPoint.resize(numPoint);
}

void PatrolRoute::AgeSearchArea(float seconds) {
    timeMoveNewPos -= seconds;
    // At exactly zero the area still holds; it ends once more than its 10 seconds have been used.
    if (!isSetNewPos || timeMoveNewPos >= 0) return;
    isSetNewPos = false;
    listCurPoint = TPoints;
}

PatrolRoute::Points PatrolRoute::FreePoints() const {
    Points free = listCurPoint;
    std::erase_if(free, [](const Ref<PointEnemy>& point) { return !point->canMove; });
    return free;
}

}  // namespace game
