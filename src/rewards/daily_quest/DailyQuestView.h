#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DailyQuestController;
class DailyQuestItemChest;

/// The daily quest on the home screen: the item, the bar with its chests, and the time that is left.
class DailyQuestView : public Component {
public:
    void Bind(Fields& fields) override;

    void UpdateView();
    void UpdateProgress();
    void ClickChest(int chest);

    std::size_t ChestCount() const { return itemChests.size(); }

protected:
    void OnCreate() override;

private:
    void SetUIDoing();
    void SetUIFinish();
    void ShowCount(int count);
    void ShowChests();
    /// Fills the bar from where the player last saw it, and counts up.
    Routine FirstFill();
    Routine CountDownToReset();

    Ref<DailyQuestController> ctr;
    Ref<Image> imgCurItem;
    Ref<Image> imgComplete;
    Ref<Text> txtProgress;
    Ref<Text> txtResetIn;
    Ref<Image> imgProgress;
    Ref<Object> chestContainer;
    std::vector<Ref<DailyQuestItemChest>> itemChests;
    bool isFirstUpdate = true;
};

}  // namespace game
