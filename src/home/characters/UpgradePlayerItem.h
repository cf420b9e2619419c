#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterStage;
struct DataPlayerModle;

/// A character's card in the shop. A tap on an owned one makes it the current character.
class UpgradePlayerItem : public Component {
public:
    void Bind(Fields& fields) override;

    /// Null for an id that no character has, whose card stays blank.
    const DataPlayerModle* PlayerPack() const;

    virtual void RefreshUI();
    virtual void OnClickSelect();
    /// Makes the character owned and current.
    void Unlock();

    int ID = 0;

protected:
    void OnActivate() override { RefreshUI(); }
    void OnBegin() override;
    void OnDeactivate() override { effectUnlock->SetActive(false); }

    bool IsLocked() const;

    Ref<Object> effectUnlock;

private:
    void TakeOver() const;
    std::string Title() const;
    Routine AnnounceSelection();

    Ref<Button> btSelect;
    Ref<Image> imgBG;
    /// One for each state.
    std::vector<Sprite> sprBG;
    Ref<Object> imgLock;
    Ref<Text> txtTittle;
    Ref<Text> txtName;
    Ref<CharacterStage> stage;
};

}  // namespace game
