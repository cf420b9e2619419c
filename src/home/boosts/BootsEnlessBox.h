#pragma once

#include "home/boosts/BoostsBox.h"

namespace game {

/// The boost box of Endless. A run chains its levels in one scene, so this one is built anew at every showing.
class BootsEnlessBox : public BoostsBox {
public:
    /// Does not open it.
    static Ref<BootsEnlessBox> SetupBox() { return endlessInstance; }

    void SetInstance() override { endlessInstance = this; }
    void Show() override;
    const BoostsData& GetBoostsData() const override;

protected:
    void OnCreate() override;

private:
    static inline Ref<BootsEnlessBox> endlessInstance;
};

}  // namespace game
