#pragma once

#include "rewards/daily_quest/DailyQuestController.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
}  // namespace engine

namespace game {

struct ChestDailyQuest;

/// A chest on the daily quest's bar.
class DailyQuestItemChest : public Component {
public:
    void Bind(Fields& fields) override;

    void SetView(const ChestDailyQuest& chest, QuestStatus status);

    Ref<Button> button;

private:
    Ref<Image> imgChest;
    Ref<Image> imgArrow;
    Ref<Image> imgClaimed;
    Ref<ClipPlayer> anim;
    Ref<Object> handTutObj;
};

}  // namespace game
