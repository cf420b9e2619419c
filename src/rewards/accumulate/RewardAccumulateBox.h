#pragma once

#include "core/popups/BaseBox.h"

namespace game {

class RewardAccumulateElement;

/// Three gifts for a full bar: the first to be opened is free, and the others cost a video each.
class RewardAccumulateBox : public BaseBox {
public:
    /// The caller then shows it.
    static Ref<RewardAccumulateBox> Setup();

    void Bind(Fields& fields) override;

    void OnOpenedFreeReward(int indexReward);
    void OnOpenedReward();

protected:
    void OnStart() override;
    /// Whatever is left unopened is given up.
    void ActionDoOff() override;

private:
    void Init();
    void InitState();

    static inline Ref<RewardAccumulateBox> instance;

    std::vector<Ref<RewardAccumulateElement>> elements;
    Ref<Object> noThankBtn;
};

}  // namespace game
