#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class LayoutGroup;
class Text;
}  // namespace engine

namespace game {

struct Quest;

/// One quest slot. Its button claims a complete quest, and otherwise leads to where progress is made.
class QuestItem : public Component {
public:
    void Bind(Fields& fields) override;

    /// Without a quest it stays as it is.
    void Init(const Quest* _quest, std::size_t slot);
    void RefreshUI();
    void OnClickClaim();

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    void GoToProgress();
    Routine CountVideo();
    void Claim();
    Routine Replace();

    Ref<Text> txtDecription;
    Ref<Text> txtReward;
    Ref<Text> txtStatut;
    Ref<Image> iconReward;
    Ref<Image> imgPregressBar;
    Ref<Button> btClaim;
    Ref<Image> imgClaim;
    Ref<Image> iconQuest;
    Sprite spriteBtnCollect;
    Sprite spriteBtnUnCollect;
    Ref<LayoutGroup> verticalLayout;
    const Quest* quest = nullptr;
    std::size_t slotID = 0;
    bool isBeingReplaced = false;
};

}  // namespace game
