#pragma once

#include "core/popups/BaseBox.h"

namespace engine {
class Trail;
}

namespace game {

class ItemBoosts;
class ItemPlayerCountDown;
struct BoostsData;

/// Where the player equips boosts before a level of Mission or Rescue. It is part of the level scene.
class BoostsBox : public BaseBox {
public:
    static Ref<BoostsBox> Setup();

    void Bind(Fields& fields) override;
    virtual void SetInstance() { instance = this; }

    void Show() override;
    virtual const BoostsData& GetBoostsData() const;

    void RefeshUI() const;
    /// With three boosts equipped, only their own buttons work.
    void LimitEquipped() const;

    /// Uses up one of each equipped boost, and starts its countdown. They stay equipped for the next level.
    void PlayGame() const;
    void StopCoolDownItemUI() const;

    // What `Crazy` puts on the player.
    Ref<Trail> trailSpeed;
    Ref<Object> effectSpeed;

    Ref<Object> handTutPlay;

protected:
    void OnCreate() override { instance = this; }

    bool isInited = false;

private:
    void Init();

    static inline Ref<BoostsBox> instance;

    std::vector<Ref<ItemBoosts>> itemBoosts;
    Ref<ItemBoosts> watchVideoBootRandom;
    std::vector<Ref<ItemPlayerCountDown>> itemPlayerCountDowns;
};

}  // namespace game
