/*
 * Runs the boost box on the endless inventory and clears `isInited`, so each showing binds the
 * slots again.
 */
#include "home/boosts/BootsEnlessBox.h"

#include "core/app/DataContains.h"

namespace game {

REGISTER_COMPONENT(BootsEnlessBox);

void BootsEnlessBox::Show() {
    isInited = false;
    BoostsBox::Show();
}

const BoostsData& BootsEnlessBox::GetBoostsData() const { return *Tables().boostsEnlessData; }

void BootsEnlessBox::OnCreate() {
    // This also makes it the box that `BoostsBox::Setup` returns.
    BoostsBox::OnCreate();
    SetInstance();
}

}  // namespace game
