#pragma once

#include "core/events/EventDispatcher.h"
#include "core/types/ActionWatchVideo.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BoostsBox;
struct BoostsItem;

/// A slot of a boost box: one boost to equip or, if it has `iconBoots` to cycle through, a random one for a video.
class ItemBoosts : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(const BoostsItem& entry, BoostsBox& box, int index);
    void InitVideoRandom(BoostsBox& box);
    void RefeshUI() const;

    bool IsEquipped() const;
    void SetInteractable(bool value) const;

protected:
    void OnCreate() override;

private:
    void AddItem();
    void Equip();
    void OnBoostAdded(const EventParam& type);
    void ShowState() const;
    /// What the next level leaves: one fewer while it is equipped.
    int ShownCount() const;

    void TutSetup(int index) const;
    void ShowGuide(bool isLocked, bool hasHand) const;

    void ShowRandomItemVideo(std::size_t i);
    void PlayVideoFor(const Action& reward, ActionWatchVideo reason);
    void ClaimRandom();
    void ClaimByVideo();

    const BoostsItem* itemData = nullptr;
    Ref<BoostsBox> boostsBox;

    Ref<Image> icon;
    Ref<Button> btnAdd;
    Ref<Object> lockObj;
    Ref<Object> handTutObj;

    // A boost's own slot.
    Ref<Text> txtNum;
    Ref<Text> txtName;
    Ref<Text> txtInfoAdd;
    Ref<Image> btnIamge;
    Sprite useSpr;
    Sprite addSpr;
    Sprite uneqiupSpr;
    Ref<Object> checkMark;
    bool isOnlyAddByVideo = false;
    Ref<Button> addVideoBtn;

    // The random slot.
    std::vector<Sprite> iconBoots;
    Ref<Text> numRewardVideo;
};

}  // namespace game
