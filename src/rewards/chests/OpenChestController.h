#pragma once

#include "core/popups/ShrinkingBox.h"
#include "rewards/grant/ChestReward.h"

namespace engine {
class Skeleton;
}

namespace game {

class ItemChestReward;

/// Where every chest is opened, doubled for a video, and granted. Its caller decides what is inside.
class OpenChestController : public ShrinkingBox {
public:
    static Ref<OpenChestController> Setup();
    /// At start-up: grants the chest that the last run opened and did not claim.
    static void PayUnclaimed();

    void Bind(Fields& fields) override;

    /// The rewards are granted and `cb` runs exactly once: at the latest when the scene ends or the game quits.
    /// An `idChest` beyond the last chest is the last, and rows beyond `SlotCount` are dropped.
    void OpenChest(const std::vector<ChestReward>& rewards, int idChest, const Action& cb);

    int SlotCount() const { return static_cast<int>(itemRewards.size()); }

    void Claim();
    void DoX2();
    /// Claims without the button.
    Routine StartOff();

protected:
    void OnCreate() override;
    void OnDeactivate() override;
    void ActionDoOff() override;

private:
    Routine Reveal(Ref<Skeleton> chest);
    void Double();
    void HideButtons();
    /// Stores what the cards in use hold, to be paid at the next start should this run end before the claim.
    void KeepUnclaimed() const;
    /// Does nothing unless a chest is still unclaimed.
    void Grant();

    static inline Ref<OpenChestController> instance;

    std::vector<Ref<Skeleton>> effChests;
    std::vector<Ref<ItemChestReward>> itemRewards;
    Ref<Button> btnClaim;
    Ref<Button> btnX2;

    Action cb_finish;
    int curChestId = 0;
    /// From the end of the reveal until the claim.
    bool canOff = false;
    bool isUnclaimed = false;
    bool isDoubled = false;
};

}  // namespace game
